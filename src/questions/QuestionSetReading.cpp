// Question sets read from files, or refused with the line at fault.
#include "questions/QuestionSetReading.h"

#include "files/FileProbe.h"
#include "files/LegacyText.h"
#include "questions/HtmlEntities.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>

namespace {

// The sentences are marked with QT_TRANSLATE_NOOP in the "QuestionSet" context where they are
// written and translated only here, so that context name must stay the same in both places.
QString refusedText(const char* sentence)
{
    return QCoreApplication::translate("QuestionSet", sentence);
}

// Reads a text of lines, "\r\n", "\n" or "\r" ending each, one line at a time.
class SetLines {
public:
    // Only a reference to the text is kept, so the text must outlive the reader.
    explicit SetLines(const QString& text) : m_text(text) {}

    bool next(QStringView& line)
    {
        if (m_at >= m_text.size())
            return false;
        // Numbers count the lines handed out, from 1, which is what the refusals quote.
        ++m_number;
        qsizetype end = m_at;
        while (end < m_text.size() && m_text[end] != u'\n' && m_text[end] != u'\r')
            ++end;
        line = QStringView(m_text).sliced(m_at, end - m_at);
        m_at = end;
        if (m_at < m_text.size())
            m_at += (m_text[m_at] == u'\r' && m_at + 1 < m_text.size() && m_text[m_at + 1] == u'\n') ? 2 : 1;
        return true;
    }
    int number() const { return m_number; }

private:
    const QString& m_text;
    qsizetype m_at = 0;
    int m_number = 0;
};

// Reads one decoded text into the reading it was handed, appending cards and setting at most one
// refusal.
class SetReader {
public:
    SetReader(const QString& text, const QString& shownPath, QuestionSetReading& reading)
        : m_text(text), m_path(QDir::toNativeSeparators(shownPath)), m_reading(reading)
    {
    }

    // Only the first refusal is kept, so the sentence names the earliest fault; the reading loops
    // stop once `read()` turns false.
    void refuse(const QString& why)
    {
        if (m_reading.refusal.isEmpty())
            m_reading.refusal = why;
    }
    // The sentence's %1 is the file, %2 the line or record.
    void refuseAt(const char* sentence, qsizetype where)
    {
        refuse(refusedText(sentence).arg(m_path, QString::number(where)));
    }

    void readBlocks();
    void readDelimited();
    void readTrivia(const QByteArray& utf8);

private:
    void add(QString question, QString answer, QString category, int line);
    bool nextRecord(QChar separator, QStringList& fields, int& line);

    const QString& m_text;
    // The path in native separators, as the refusals print it.
    const QString m_path;
    QuestionSetReading& m_reading;
    // Position and line number used only by nextRecord; lines count from 1.
    qsizetype m_at = 0;
    int m_line = 1;
};

// Both parts are trimmed; a row with neither is skipped without a word, while one with only a
// question or only an answer refuses the whole file.
void SetReader::add(QString question, QString answer, QString category, int line)
{
    question = question.trimmed();
    answer = answer.trimmed();
    if (question.isEmpty() && answer.isEmpty())
        return;
    if (answer.isEmpty())
        return refuseAt(QT_TRANSLATE_NOOP("QuestionSet", "\"%1\" cannot be used as questions: the question on line %2 has no answer."), line);
    if (question.isEmpty())
        return refuseAt(QT_TRANSLATE_NOOP("QuestionSet", "\"%1\" cannot be used as questions: line %2 holds an answer without a question."), line);
    m_reading.cards.append({question, answer, category.trimmed()});
}

// Blocks of "Q: ..." and "A: ..." lines; a line of neither kind carries on the
// part above it; a blank line ends a block.
void SetReader::readBlocks()
{
    enum class Part { None, Question, Answer };
    Part part = Part::None;
    QString question;
    QString answer;
    int questionLine = 0;
    // A block is handed to add only when a "Q:" or "A:" line began it, so runs of blank lines add
    // nothing.
    const auto finish = [&] {
        if (part != Part::None)
            add(question, answer, QString(), questionLine);
        part = Part::None;
        question.clear();
        answer.clear();
    };
    SetLines lines(m_text);
    QStringView line;
    // Stops at the first refusal; lines after it are not looked at.
    while (m_reading.read() && lines.next(line)) {
        const QStringView bare = line.trimmed();
        const bool asks = bare.startsWith(u"Q:", Qt::CaseInsensitive);
        const bool answers = bare.startsWith(u"A:", Qt::CaseInsensitive);
        if (bare.isEmpty()) {
            finish();
        } else if (asks) {
            finish();
            part = Part::Question;
            // The two characters of the tag are dropped and the rest trimmed: "q:  Capital of
            // France?" gives "Capital of France?".
            question = bare.sliced(2).trimmed().toString();
            questionLine = lines.number();
        } else if (answers) {
            // An "A:" is accepted only straight after a question part, so a second "A:" in the
            // same block is refused as well.
            if (part != Part::Question)
                refuseAt(QT_TRANSLATE_NOOP("QuestionSet", "\"%1\" cannot be used as questions: line %2 holds an answer without a question."), lines.number());
            part = Part::Answer;
            answer = bare.sliced(2).trimmed().toString();
        } else if (part == Part::None) {
            // Text before the first "Q:" of a block belongs to nothing and is refused.
            refuseAt(QT_TRANSLATE_NOOP("QuestionSet", "\"%1\" cannot be used as questions: line %2 is neither a question (Q:) nor an answer (A:)."), lines.number());
        } else {
            QString& text = part == Part::Question ? question : answer;
            // Following lines are joined with one space: "Q: What is" then "the capital?" gives
            // "What is the capital?".
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + bare.toString();
        }
    }
    // The last block may have no blank line after it, so it is handed over here unless reading
    // already failed.
    if (m_reading.read())
        finish();
}

// One record of separated fields, in double quotes where they hold the
// separator, a quote or a line break; false at the end of the text.
bool SetReader::nextRecord(QChar separator, QStringList& fields, int& line)
{
    fields.clear();
    if (m_at >= m_text.size())
        return false;
    // The record's first line is kept for refusals, since a quoted field may carry the record over
    // several lines.
    line = m_line;
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    while (m_at < m_text.size()) {
        const QChar c = m_text[m_at++];
        if (quoted) {
            if (c == u'"') {
                // A doubled quote inside quotes stands for one quote: "say ""hi""" reads as say
                // "hi".
                if (m_at < m_text.size() && m_text[m_at] == u'"') {
                    field += c;
                    ++m_at;
                } else {
                    quoted = false;
                }
            } else {
                // Line breaks inside quotes are counted, "\r\n" once at its "\n", so later records
                // still get their true line numbers.
                if (c == u'\n' || (c == u'\r' && (m_at >= m_text.size() || m_text[m_at] != u'\n')))
                    ++m_line;
                field += c;
            }
        } else if (c == u'"' && field.trimmed().isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
            field.clear();
        } else if (c == separator) {
            fields.append(field);
            field.clear();
            wasQuoted = false;
        } else if (c == u'\r' || c == u'\n') {
            // "\r\n" ends the record as one ending.
            if (c == u'\r' && m_at < m_text.size() && m_text[m_at] == u'\n')
                ++m_at;
            ++m_line;
            break;
        } else {
            field += c;
        }
    }
    // The text ended inside quotes; the refusal names the line the record began on.
    if (quoted) {
        refuseAt(QT_TRANSLATE_NOOP("QuestionSet", "\"%1\" cannot be used as questions: the quoted field that begins on line %2 is never closed."), line);
        return false;
    }
    // The last field is added even when empty, so an empty line reads as one empty field.
    fields.append(field);
    return true;
}

void SetReader::readDelimited()
{
    // The separator is the one the first line that holds anything uses.
    const QStringView start = QStringView(m_text).trimmed();
    // The text is trimmed first, so leading blank lines do not decide the separator.
    const qsizetype firstEnd = start.indexOf(u'\n');
    const QStringView first = start.first(firstEnd < 0 ? start.size() : firstEnd);
    // A tab is chosen over a comma, and a comma over a semicolon, whatever else the line holds; a
    // line with none of them falls back to a comma.
    const QChar separator = first.contains(u'\t') ? QChar(u'\t')
        : first.contains(u',')                    ? QChar(u',')
        : first.contains(u';')                    ? QChar(u';')
                                                  : QChar(u',');
    QStringList fields;
    int line = 0;
    // Without a header the first column is the question, the second the answer, and there is no
    // category.
    qsizetype questionColumn = 0;
    qsizetype answerColumn = 1;
    qsizetype categoryColumn = -1;
    bool firstRecord = true;
    while (m_reading.read() && nextRecord(separator, fields, line)) {
        // Blank rows stand anywhere, before the header too.
        if (std::all_of(fields.cbegin(), fields.cend(), [](const QString& field) { return field.trimmed().isEmpty(); }))
            continue;
        if (firstRecord) {
            firstRecord = false;
            QStringList names;
            for (const QString& field : std::as_const(fields))
                names.append(field.trimmed().toLower());
            // The first record is a header only when one of its fields, trimmed and in any case,
            // is "question"; otherwise it is read as data. With duplicate names the first column
            // of that name is taken, and a header without "category" leaves the category empty.
            if (names.contains(QStringLiteral("question"))) {
                questionColumn = names.indexOf(QStringLiteral("question"));
                answerColumn = names.indexOf(QStringLiteral("answer"));
                categoryColumn = names.indexOf(QStringLiteral("category"));
                // The refusal ends the loop at its next test, so no rows are read under that
                // header.
                if (answerColumn < 0)
                    refuseAt(QT_TRANSLATE_NOOP("QuestionSet", "\"%1\" cannot be used as questions: the header on line %2 names no answer column."), line);
                continue;
            }
        }
        // A short row gives empty text for the columns it lacks: a row holding only "Capital of
        // France?" has no answer and is refused.
        const auto at = [&fields](qsizetype column) { return column >= 0 && column < fields.size() ? fields[column] : QString(); };
        add(at(questionColumn), at(answerColumn), at(categoryColumn), line);
    }
}

// {"results": [{"category": ..., "question": ..., "correct_answer": ...}, ...]}
void SetReader::readTrivia(const QByteArray& utf8)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError) {
        // The parser's offset is held within the bytes before counting, and the line is the number
        // of line feeds before it plus one.
        const qsizetype offset = std::clamp(qsizetype(error.offset), qsizetype(0), utf8.size());
        const qsizetype line = QByteArrayView(utf8).first(offset).count('\n') + 1;
        return refuse(refusedText(QT_TRANSLATE_NOOP("QuestionSet", "\"%1\" cannot be used as questions: its JSON is damaged on line %2 (%3)."))
                          .arg(m_path, QString::number(line), error.errorString()));
    }
    // A document whose top level is an array has no object, so it lands here and is refused for
    // having no "results".
    const QJsonValue results = document.object().value(QStringLiteral("results"));
    if (!results.isArray())
        return refuse(refusedText(QT_TRANSLATE_NOOP("QuestionSet", "\"%1\" cannot be used as questions: its JSON holds no \"results\" list.")).arg(m_path));
    const QJsonArray records = results.toArray();
    // Records are numbered from 1 in the refusals.
    for (qsizetype i = 0; i < records.size() && m_reading.read(); ++i) {
        const QJsonObject record = records[i].toObject();
        // Entities are decoded before trimming; a missing or non-text value reads as empty, so a
        // record without a question or answer is refused, while an empty category is kept.
        const QString question = DecodeHtmlEntities(record.value(QStringLiteral("question")).toString()).trimmed();
        const QString answer = DecodeHtmlEntities(record.value(QStringLiteral("correct_answer")).toString()).trimmed();
        const QString category = DecodeHtmlEntities(record.value(QStringLiteral("category")).toString()).trimmed();
        if (question.isEmpty())
            refuseAt(QT_TRANSLATE_NOOP("QuestionSet", "\"%1\" cannot be used as questions: record %2 of the results has no question."), i + 1);
        else if (answer.isEmpty())
            refuseAt(QT_TRANSLATE_NOOP("QuestionSet", "\"%1\" cannot be used as questions: the question of record %2 of the results has no answer."), i + 1);
        else
            m_reading.cards.append({question, answer, category});
    }
}

} // namespace

QString QuestionSetKey(const QByteArray& bytes)
{
    // The SHA-256 of the bytes as 64 hex characters; ShuffledOrder seeds itself from the first 32
    // bytes these stand for.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QuestionSetReading ReadQuestionBytes(const QByteArray& bytes, const QString& shownPath)
{
    QuestionSetReading reading;
    const QString shown = QDir::toNativeSeparators(shownPath);
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0) {
        reading.refusal = refusedText(QT_TRANSLATE_NOOP("QuestionSet", "\"%1\" cannot be used as questions: line %2 holds a NUL byte, as no text file does."))
                              .arg(shown, QString::number(QByteArrayView(bytes).first(nul).count('\n') + 1));
        return reading;
    }
    QString text = DecodeNameBytes(bytes);
    // A leading byte-order mark is dropped so the tests below and a header's first name see the
    // first real character.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    SetReader reader(text, shownPath, reading);
    const QStringView start = QStringView(text).trimmed();
    // The kind of file is decided by its first non-blank characters: "{" or "[" for JSON, "Q:" in
    // any case for blocks, anything else for separated fields.
    if (start.startsWith(u'{') || start.startsWith(u'['))
        reader.readTrivia(text.toUtf8());
    else if (start.startsWith(u"Q:", Qt::CaseInsensitive))
        reader.readBlocks();
    else
        reader.readDelimited();
    // A text read without fault but without a single card is refused too.
    if (reading.read() && reading.cards.isEmpty())
        reading.refusal = refusedText(QT_TRANSLATE_NOOP("QuestionSet", "\"%1\" cannot be used as questions: it holds no questions.")).arg(shown);
    // On any refusal the cards read so far are dropped and no key is made, so a set is used whole
    // or not at all.
    if (!reading.read()) {
        reading.cards.clear();
        return reading;
    }
    // The key comes from the raw bytes, not from the decoded text.
    reading.key = QuestionSetKey(bytes);
    return reading;
}

QuestionSetReading ReadQuestionFile(const QString& path, QByteArray* bytesRead)
{
    QuestionSetReading reading;
    const QString shown = QDir::toNativeSeparators(path);
    // Missing files get their own sentence; other kinds that are no ordinary file get the reason
    // NotOrdinaryReason gives.
    const FileKind kind = KindOf(path);
    if (kind == FileKind::Missing) {
        reading.refusal = refusedText(QT_TRANSLATE_NOOP("QuestionSet", "\"%1\" cannot be used as questions: there is no such file.")).arg(shown);
        return reading;
    }
    const QString notOrdinary = NotOrdinaryReason(kind);
    if (!notOrdinary.isEmpty()) {
        reading.refusal = refusedText(QT_TRANSLATE_NOOP("QuestionSet", "\"%1\" cannot be used as questions. %2")).arg(shown, notOrdinary);
        return reading;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reading.refusal = refusedText(QT_TRANSLATE_NOOP("QuestionSet", "\"%1\" cannot be read: %2.")).arg(shown, file.errorString());
        return reading;
    }
    // One byte past the limit is asked for, so a file of exactly 50 MB passes, one a byte larger
    // is caught, and no more than that is read.
    const QByteArray bytes = file.read(kMaxQuestionSetBytes + 1);
    if (bytes.size() > kMaxQuestionSetBytes) {
        reading.refusal = refusedText(QT_TRANSLATE_NOOP("QuestionSet", "\"%1\" cannot be used as questions: it is larger than 50 MB.")).arg(shown);
        return reading;
    }
    // A read error is checked only after the size test, so a file that is both too large and
    // failing is reported as too large.
    if (file.error() != QFileDevice::NoError) {
        reading.refusal = refusedText(QT_TRANSLATE_NOOP("QuestionSet", "\"%1\" cannot be read: %2.")).arg(shown, file.errorString());
        return reading;
    }
    // The bytes are handed out before their content is judged, so the caller has them even when
    // ReadQuestionBytes then refuses.
    if (bytesRead)
        *bytesRead = bytes;
    return ReadQuestionBytes(bytes, path);
}
