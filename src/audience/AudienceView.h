// The picture the room sees, drawn by the program in the show's colours: the
// parts that the stage shows, laid out for the view's size, over a deep-blue
// ground. It shows one scene at a time and repaints only what a new scene
// changes.
#pragma once

#include "feed/AudienceScene.h"
#include "audience/AudienceLayout.h"

#include <QWidget>

#include <array>

class AudienceLabel;
class AudienceList;
class AudiencePicture;
class AudienceQuestion;

class AudienceView : public QWidget {
    Q_OBJECT
public:
    explicit AudienceView(QWidget* parent = nullptr);

    void showScene(const AudienceScene& scene);
    const AudienceScene& scene() const { return m_scene; }

    // The part's widget: a label, a list or a picture.
    QWidget* part(AudiencePart which) const { return m_parts[size_t(which)]; }
    AudienceLabel* label(AudiencePart which) const;
    AudienceList* chain() const { return m_chain; }
    AudienceList* players() const { return m_players; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    AudienceLabel* addLabel(AudiencePart which, const char* name, const QString& accessibleName);
    void placeParts();
    AudienceLayout layout() const;
    void colourChain();

    std::array<QWidget*, kAudienceParts> m_parts{};
    AudienceList* m_chain = nullptr;
    AudienceList* m_players = nullptr;
    AudienceQuestion* m_question = nullptr;
    AudienceScene m_scene;
    bool m_shownOnce = false;
};
