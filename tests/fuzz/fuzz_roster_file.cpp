// Fuzz target: a whole working roster file of arbitrary bytes. Reading takes at
// most 20 names and fails only on a file holding NUL bytes, which is no list of
// names and is then never written over; writing the names back and reading them
// again gives every plain name back exactly.
#include "FuzzCheck.h"

#include "state/RosterStore.h"
#include "screen/MessageSeam.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unistd.h>

namespace {

// Keeps the one message a file with NUL bytes gives; any other fails the run.
class NulOnlySeam : public MessageSeam {
public:
    void ShowMessage(const QString& text, const QString&, MessageIcon) override
    {
        if (!text.contains(QStringLiteral("NUL bytes"))) {
            std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
            std::abort();
        }
        ++told;
    }
    QString AskText(const QString&, const QString&, const QString&) override { return QString(); }
    bool AskYesNo(const QString&, const QString&) override { return false; }

    int told = 0;
};

// A name that the file keeps exactly: one line, no comma, not starting with a
// blank or a double quote.
bool isPlain(const QString& name)
{
    return !name.contains(u',') && !name.contains(u'\r') && !name.contains(u'\n')
        && !name.startsWith(u' ') && !name.startsWith(u'"');
}

QString scratchPath()
{
    // Memory-backed when the system has it: each save syncs to the disk.
    static const QString folder = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                             : QDir::tempPath();
    static const QString path = folder + QStringLiteral("/quandrel-fuzz-%1.txt").arg(::getpid());
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile file(scratchPath());
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    NulOnlySeam seam;
    const QString path = scratchPath();
    RosterStore store(path, seam);
    const std::optional<QStringList> names = store.read();
    if (!names) {
        FUZZ_CHECK(std::memchr(data, 0, size) != nullptr);
        FUZZ_CHECK(seam.told == 1);
        // Such a file is left as it is.
        FUZZ_CHECK(!store.save({QStringLiteral("Dee")}));
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::ReadOnly));
        FUZZ_CHECK(file.readAll() == QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        return 0;
    }
    FUZZ_CHECK(seam.told == 0);
    FUZZ_CHECK(names->size() <= 20);

    FUZZ_CHECK(store.save(*names));
    const std::optional<QStringList> again = store.read();
    FUZZ_CHECK(again.has_value());
    for (qsizetype i = 0; i < names->size() && isPlain(names->at(i)); ++i) {
        FUZZ_CHECK(i < again->size());
        FUZZ_CHECK(again->at(i) == names->at(i));
    }
    if (std::all_of(names->begin(), names->end(), isPlain))
        FUZZ_CHECK(*again == *names);
    return 0;
}
