// The journal's bytes, written and read whole.
#include "journal/JournalFormat.h"

#include "state/ShowBounds.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <bit>
#include <cmath>
#include <limits>
#include <QCoreApplication>

namespace {

// The header: the mark, then the version (4 bytes), the entry's number (8
// bytes, at kJournalNumberOffset) and the body's length (4 bytes), all
// big-endian.
constexpr char kJournalMark[] = "QNDRJRNL";
// The mark takes the first 8 bytes, so the version stands at 8, the entry's number at 12, the
// body's length at 20, and the body begins at 24; the static_asserts hold these offsets to one
// another if any of them moves.
constexpr int kJournalMarkBytes = 8;
constexpr int kJournalVersionOffset = kJournalMarkBytes;
constexpr int kJournalBodyBytesOffset = kJournalNumberOffset + 8;
constexpr int kJournalHeaderBytes = 24;
// A SHA-256 digest is always 32 bytes, so the smallest well-formed journal, with an empty body, is
// 24 + 32 = 56 bytes.
constexpr int kJournalHashBytes = 32;
static_assert(kJournalNumberOffset == kJournalVersionOffset + 4);
static_assert(kJournalHeaderBytes == kJournalBodyBytesOffset + 4);

// What the show ever makes, with room to spare: a panel holds a few dozen
// lines of at most five items; a text is a name (cut at a mebibyte when read)
// or a box's text; an evening has rounds by the dozen.
constexpr quint32 kMostPanelLines = 1000;
constexpr quint32 kMostLineItems = 64;
constexpr qsizetype kMostTextUnits = 4 * 1024 * 1024;
constexpr quint32 kMostRounds = 100000;
constexpr double kSmallestPoints = 1;
constexpr double kLargestPoints = 100;
constexpr qint32 kLongestRoundSeconds = 65535;
// Local times from the year 1970 to 9999, in milliseconds since 1970.
constexpr qint64 kLatestMs = 253402300799999;
constexpr int kLastChainLevel = 8;

// Writes the body's fields through a QDataStream that appends to the caller's array. Each method's
// byte layout must match its namesake in JournalBodyReader, field for field and in the same order,
// or every later field is read out of step.
class JournalBodyWriter {
public:
    explicit JournalBodyWriter(QByteArray* bytes) : m_out(bytes, QIODevice::WriteOnly)
    {
        // The stream version is fixed on both sides so that the QString and integer encodings do
        // not change with the Qt the program is built against; QDataStream writes big-endian by
        // default.
        m_out.setVersion(QDataStream::Qt_6_4);
    }

    void flag(bool value) { m_out << quint8(value ? 1 : 0); }
    void small(quint8 value) { m_out << value; }
    void int16(qint16 value) { m_out << value; }
    void int32(qint32 value) { m_out << value; }
    void int64(qint64 value) { m_out << value; }
    // Counts go out as 4-byte unsigned numbers.
    void count(qsizetype value) { m_out << quint32(value); }
    // Numbers of a float or a double, bit for bit.
    void single(float value) { m_out << std::bit_cast<quint32>(value); }
    void twice(double value) { m_out << std::bit_cast<quint64>(value); }
    void text(const QString& value) { m_out << value; }
    // A time is a flag followed, only when the time is valid, by its milliseconds since the epoch:
    // an invalid time takes 1 byte and a valid one 9.
    void time(const QDateTime& value)
    {
        flag(value.isValid());
        if (value.isValid())
            int64(value.toMSecsSinceEpoch());
    }
    template <std::size_t N>
    void singles(const std::array<float, N>& values)
    {
        for (float value : values)
            single(value);
    }
    // Packs N booleans into one 32-bit word, element i into bit i: {true, false, true} is written
    // as 5.
    template <std::size_t N>
    void flags(const std::array<bool, N>& values)
    {
        quint32 bits = 0;
        for (std::size_t i = 0; i < N; ++i)
            bits |= values[i] ? quint32(1) << i : 0;
        m_out << bits;
    }

private:
    QDataStream m_out;
};

// Reads the body field by field; the first fault found is kept, and whatever
// is read after it is never used.
class JournalBodyReader {
public:
    // A QDataStream built on a const array reads from it. Reading past the end yields zeros and
    // sets the stream's status, which good() and finish() both see.
    explicit JournalBodyReader(const QByteArray& bytes) : m_in(bytes) { m_in.setVersion(QDataStream::Qt_6_4); }

    JournalFault fault() const { return m_fault; }
    // False after any recorded fault or any stream failure, such as a read past the end. Callers
    // use it to stop loops whose counts could come from bad bytes.
    bool good() const { return m_fault == JournalFault::None && m_in.status() == QDataStream::Ok; }
    // The whole body has been read, and nothing more stands after it.
    JournalFault finish()
    {
        // Bytes left over after the last field count as damage, just as a short body does, so the
        // body's length must match exactly what the fields take.
        if (m_in.status() != QDataStream::Ok || !m_in.atEnd())
            fail(JournalFault::Damaged);
        return m_fault;
    }
    void fail(JournalFault fault)
    {
        // Only the first fault is kept, so a read past the end that follows an OutOfRange still
        // reports OutOfRange.
        if (m_fault == JournalFault::None)
            m_fault = fault;
    }
    void check(bool inRange)
    {
        if (!inRange)
            fail(JournalFault::OutOfRange);
    }

    bool flag()
    {
        quint8 value = 0;
        m_in >> value;
        // A flag byte other than 0 or 1 counts as damage, not as a figure out of range.
        if (value > 1)
            fail(JournalFault::Damaged);
        return value == 1;
    }
    int small(int last)
    {
        quint8 value = 0;
        m_in >> value;
        check(value <= last);
        return value;
    }
    qint16 int16(int least, int most)
    {
        qint16 value = 0;
        m_in >> value;
        check(value >= least && value <= most);
        return value;
    }
    qint32 int32(qint64 least, qint64 most)
    {
        qint32 value = 0;
        m_in >> value;
        check(value >= least && value <= most);
        return value;
    }
    qint64 int64()
    {
        qint64 value = 0;
        m_in >> value;
        return value;
    }
    // Returns 0 once the reader is no longer good, so a huge count read from a bad body runs its
    // loop zero times instead of billions.
    quint32 count(quint32 most)
    {
        quint32 value = 0;
        m_in >> value;
        check(value <= most);
        return good() ? value : 0;
    }
    float single()
    {
        quint32 bits = 0;
        m_in >> bits;
        const float value = std::bit_cast<float>(bits);
        // Bits that decode to infinity or NaN are out of range, even though the writer passes such
        // values through unchanged.
        check(std::isfinite(value));
        return value;
    }
    double twice()
    {
        quint64 bits = 0;
        m_in >> bits;
        const double value = std::bit_cast<double>(bits);
        check(std::isfinite(value));
        return value;
    }
    QString text()
    {
        QString value;
        // Skipped once the stream has failed, so no string length read from bad bytes is acted on.
        if (!good())
            return value;
        m_in >> value;
        if (m_in.status() != QDataStream::Ok)
            fail(JournalFault::Damaged);
        // The limit counts UTF-16 units, 4 Mi of them, which is up to 8 MiB of bytes for one text.
        check(value.size() <= kMostTextUnits);
        return good() ? value : QString();
    }
    QDateTime time()
    {
        if (!flag())
            return QDateTime();
        const qint64 ms = int64();
        // A negative time, or one later than kLatestMs, is out of range; the QDateTime is built
        // only from a value that passed the check.
        check(ms >= 0 && ms <= kLatestMs);
        return good() ? QDateTime::fromMSecsSinceEpoch(ms) : QDateTime();
    }
    template <std::size_t N>
    void singles(std::array<float, N>& values)
    {
        for (float& value : values)
            value = single();
    }
    template <std::size_t N>
    void flags(std::array<bool, N>& values)
    {
        quint32 bits = 0;
        m_in >> bits;
        // Any bit set above the first N is out of range: with N = 5, a word of 32 (bit 5 alone)
        // fails.
        check(bits >> N == 0);
        for (std::size_t i = 0; i < N; ++i)
            values[i] = bits & (quint32(1) << i);
    }

private:
    QDataStream m_in;
    JournalFault m_fault = JournalFault::None;
};

// The fields go out in the order readState takes them. Adding or moving a field changes the body's
// layout, and a reader expecting the old order would read every later field out of step.
void writeState(JournalBodyWriter& out, const ShowState& state)
{
    out.int16(state.lowestPlayer);
    out.int16(state.strongestPlayer);
    out.text(state.strongestName);
    out.singles(state.rightScore);
    out.singles(state.wrongScore);
    out.singles(state.bankedAmount);
    out.singles(state.strength);
    out.int16(state.currentPlayer);
    out.single(state.roundBank);
    for (qint16 value : state.chainValue)
        out.int16(value);
    out.int16(state.chainLevel);
    // timeLeft is written in 4 bytes even though it is a qint16; readState narrows it back once it
    // has checked that the value fits.
    out.int32(state.timeLeft);
    out.int64(state.totalBank);
    for (const QString& name : state.playerName)
        out.text(name);
    out.int16(state.playerCount);
    out.flag(state.firstGame);
    out.flag(state.statsPanelShown);
}

// Each read checks its own range. After a failure the remaining fields are still assigned, but
// DecodeJournalBody discards the whole entry.
void readState(JournalBodyReader& in, ShowState& state)
{
    state.lowestPlayer = in.int16(0, kMaxPlayers);
    state.strongestPlayer = in.int16(0, kMaxPlayers);
    state.strongestName = in.text();
    in.singles(state.rightScore);
    in.singles(state.wrongScore);
    in.singles(state.bankedAmount);
    in.singles(state.strength);
    // Set Players leaves the turn one past the last name it took.
    state.currentPlayer = in.int16(0, kMaxPlayers + 1);
    state.roundBank = in.single();
    for (int level = 0; level < kChainSlots; ++level) {
        // Each level holds its value once the chain has been drawn, 0 before.
        const int value = in.int16(0, 1000);
        // A drawn level must hold exactly that level's amount from kChainPounds, and every level
        // above kTopLevel must stay 0; any other value is out of range, even one under 1000.
        in.check(value == 0 || (level <= kTopLevel && value == kChainPounds[level]));
        state.chainValue[level] = qint16(value);
    }
    // Reaching the top banks it and starts the chain again.
    state.chainLevel = in.int16(0, kLastChainLevel);
    // Read as the 32 bits that were written, then narrowed to 16 bits, after the check has either
    // passed or recorded a fault.
    state.timeLeft = qint16(in.int32(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
    // The evening's total bank is read without any range check.
    state.totalBank = in.int64();
    for (QString& name : state.playerName)
        name = in.text();
    state.playerCount = in.int16(0, kMaxPlayers);
    state.firstGame = in.flag();
    state.statsPanelShown = in.flag();
}

// Added to an announcement's kind once the room no longer sees it; journals
// written before it was kept hold the kinds alone.
constexpr int kOverAnnouncement = 4;

void writeProgress(JournalBodyWriter& out, const ShowProgress& progress)
{
    out.small(quint8(progress.phase));
    out.flag(progress.clockPaused);
    out.text(progress.lowestName);
    // A farewell that is over is kept with its kind, four above it.
    out.small(quint8(int(progress.announcement.kind) + (progress.announcement.standing ? 0 : kOverAnnouncement)));
    out.text(progress.announcement.text);
    out.int32(progress.roundNumber);
    out.time(progress.roundStarted);
    out.int32(progress.roundSecondsSet);
    out.int32(progress.roundEnded);
    out.int32(progress.roundSeconds);
}

void readProgress(JournalBodyReader& in, ShowProgress& progress)
{
    // The phase byte may be no higher than the value of RoundEnded, the last phase the reader
    // accepts.
    progress.phase = ShowPhase(in.small(int(ShowPhase::RoundEnded)));
    progress.clockPaused = in.flag();
    progress.lowestName = in.text();
    // The byte splits back by modulo and by comparison with four: 6 reads as kind 2, not standing,
    // and 2 as kind 2, standing. Only a kind whose value is below four comes back unchanged.
    const int announced = in.small(kOverAnnouncement + int(AnnouncementKind::Farewell));
    progress.announcement.kind = AnnouncementKind(announced % kOverAnnouncement);
    progress.announcement.standing = announced < kOverAnnouncement;
    progress.announcement.text = in.text();
    progress.roundNumber = in.int32(0, std::numeric_limits<qint32>::max());
    progress.roundStarted = in.time();
    progress.roundSecondsSet = in.int32(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    // Read after roundNumber so that it can be bounded by it: no more rounds can have ended than
    // were started.
    progress.roundEnded = in.int32(0, progress.roundNumber);
    progress.roundSeconds = in.int32(0, kLongestRoundSeconds);
}

void writePanel(JournalBodyWriter& out, const PanelPrint& print)
{
    // A panel is its count of lines; each line is its count of items, their texts, its point size
    // and its boldness; the panel's own point size and boldness come last.
    out.count(print.lines.size());
    for (const PrintedLine& line : print.lines) {
        out.count(line.items.size());
        for (const QString& item : line.items)
            out.text(item);
        out.twice(line.pointSize);
        out.flag(line.bold);
    }
    out.twice(print.pointSize);
    out.flag(print.bold);
}

double readPoints(JournalBodyReader& in)
{
    const double points = in.twice();
    in.check(points >= kSmallestPoints && points <= kLargestPoints);
    return points;
}

// Both loops stop as soon as the reader fails, so a bad count never drives more reads than the
// body holds. Lines read before the failure still go into print, but a failed entry is discarded
// whole.
void readPanel(JournalBodyReader& in, PanelPrint& print)
{
    const quint32 lines = in.count(kMostPanelLines);
    for (quint32 i = 0; i < lines && in.good(); ++i) {
        PrintedLine line;
        const quint32 items = in.count(kMostLineItems);
        for (quint32 item = 0; item < items && in.good(); ++item)
            line.items.append(in.text());
        // Point sizes outside 1 to 100 are out of range.
        line.pointSize = readPoints(in);
        line.bold = in.flag();
        print.lines.append(line);
    }
    print.pointSize = readPoints(in);
    print.bold = in.flag();
}

void writeScreen(JournalBodyWriter& out, const Board& screen, int clockMsGone)
{
    // Panels go out in the order of the board's fixed array, with no count in front; the reader
    // fills the same array in the same order.
    for (const PanelPrint& panel : screen.panels)
        writePanel(out, panel);
    out.text(screen.playerBox);
    out.text(screen.timeBox);
    out.flags(screen.shown);
    out.flags(screen.enabled);
    out.flags(screen.ticked);
    out.int32(clockMsGone);
}

void readScreen(JournalBodyReader& in, Board& screen, int& clockMsGone)
{
    for (PanelPrint& panel : screen.panels)
        readPanel(in, panel);
    screen.playerBox = in.text();
    screen.timeBox = in.text();
    in.flags(screen.shown);
    in.flags(screen.enabled);
    in.flags(screen.ticked);
    // Only the milliseconds gone within the current second are kept, from 0 to 999.
    clockMsGone = in.int32(0, 999);
}

void writeRecord(JournalBodyWriter& out, const EveningRecord& record)
{
    out.count(record.rounds.size());
    for (const RecordedRound& round : record.rounds) {
        out.int32(round.number);
        out.time(round.started);
        out.int32(round.seconds);
        out.count(round.players.size());
        for (const RecordedPlayer& player : round.players) {
            out.text(player.name);
            out.single(player.right);
            out.single(player.wrong);
            out.single(player.bankedPounds);
            out.single(player.strength);
        }
        out.single(round.roundBank);
        out.int32(round.lowestPosition);
        out.int32(round.strongestPosition);
    }
}

// The rounds are those the show has ended, in the order it ended them.
void readRecord(JournalBodyReader& in, EveningRecord& record, int roundsEnded)
{
    // roundsEnded comes from the progress already read, so readProgress must run before this.
    const quint32 rounds = in.count(kMostRounds);
    int before = 0;
    for (quint32 i = 0; i < rounds && in.good(); ++i) {
        RecordedRound round;
        // Round numbers must rise strictly from 1, and none may exceed the rounds ended. With
        // roundsEnded at 3, the sequences 1, 2, 3 or 1, 3 read, while 2, 2 or 4 are out of range.
        round.number = in.int32(qint64(before) + 1, roundsEnded);
        before = round.number;
        round.started = in.time();
        round.seconds = in.int32(0, kLongestRoundSeconds);
        const quint32 players = in.count(kMaxPlayers);
        for (quint32 player = 0; player < players && in.good(); ++player) {
            RecordedPlayer kept;
            kept.name = in.text();
            kept.right = in.single();
            kept.wrong = in.single();
            kept.bankedPounds = in.single();
            kept.strength = in.single();
            round.players.append(kept);
        }
        round.roundBank = in.single();
        // A position may run from 0 up to the number of players kept for that round, so positions
        // are read after the players.
        round.lowestPosition = in.int32(0, round.players.size());
        round.strongestPosition = in.int32(0, round.players.size());
        record.rounds.append(round);
    }
}

// What no single field shows: a running round counts down from the time it
// was set to, and only a running round's clock can be paused.
void checkTogether(JournalBodyReader& in, const JournalEntry& entry)
{
    // Runs after every field has been read because it compares fields from different parts of the
    // entry. A paused clock outside a running round is out of range, as is a running round
    // numbered 0 or one with more time left than it was set to.
    const bool running = entry.progress.phase == ShowPhase::Running;
    if (running) {
        in.check(entry.progress.roundNumber >= 1);
        in.check(entry.state.timeLeft <= entry.progress.roundSecondsSet);
    }
    in.check(running || !entry.progress.clockPaused);
}

QByteArray journalHash(const char* data, qsizetype size)
{
    // The SHA-256 of the bytes given, 32 bytes long, to match kJournalHashBytes.
    return QCryptographicHash::hash(QByteArrayView(data, size), QCryptographicHash::Sha256);
}

// Whether the entry has a question card to keep: one without is written in
// version 1, which every release reads.
bool keepsCard(const ShowProgress& progress)
{
    // Compared with a default-constructed QuestionShown: any field set on the card, or the card
    // shown to the room, means the entry keeps a card.
    return !(progress.card == QuestionShown()) || progress.cardToRoom;
}

// The question card: the set's key and name, the place in its order, the
// card standing there, and whether the room sees its question.
void writeCard(JournalBodyWriter& out, const ShowProgress& progress)
{
    // Laid out in the order readCard takes it, after the evening's record.
    const QuestionShown& card = progress.card;
    out.text(card.setKey);
    out.text(card.setName);
    out.int32(card.place);
    out.int32(card.total);
    out.text(card.question);
    out.text(card.answer);
    out.text(card.category);
    out.flag(progress.cardToRoom);
}

void readCard(JournalBodyReader& in, ShowProgress& progress)
{
    QuestionShown& card = progress.card;
    card.setKey = in.text();
    card.setName = in.text();
    card.place = in.int32(0, std::numeric_limits<qint32>::max());
    card.total = in.int32(0, std::numeric_limits<qint32>::max());
    // The place may equal the total but may not pass it.
    in.check(card.place <= card.total);
    card.question = in.text();
    card.answer = in.text();
    card.category = in.text();
    progress.cardToRoom = in.flag();
}

} // namespace

// The body starts with the finished flag and then each part in a fixed order. The card goes last,
// and only when keepsCard holds; EncodeJournal uses the same test to choose the header's version.
QByteArray EncodeJournalBody(const JournalEntry& entry)
{
    QByteArray body;
    JournalBodyWriter out(&body);
    out.flag(entry.finished);
    writeState(out, entry.state);
    writeProgress(out, entry.progress);
    writeScreen(out, entry.board, entry.clockMsGone);
    writeRecord(out, entry.record);
    if (keepsCard(entry.progress))
        writeCard(out, entry.progress);
    return body;
}

// Reads the parts in the order EncodeJournalBody wrote them; version 1 stops before the card.
JournalReading DecodeJournalBody(const QByteArray& body, quint32 version)
{
    JournalReading reading;
    JournalBodyReader in(body);
    JournalEntry& entry = reading.entry;
    entry.finished = in.flag();
    readState(in, entry.state);
    readProgress(in, entry.progress);
    readScreen(in, entry.board, entry.clockMsGone);
    readRecord(in, entry.record, entry.progress.roundEnded);
    if (version != kFirstJournalVersion) {
        readCard(in, entry.progress);
        // A body that claims a card must hold one that differs from an empty card, because an
        // entry without a card would have been written as version 1; otherwise the entry is out of
        // range.
        in.check(keepsCard(entry.progress));
    }
    checkTogether(in, entry);
    reading.fault = in.finish();
    // On any fault, the partly filled entry is replaced by a default one, so callers never see
    // fields from a rejected body.
    if (!reading.read())
        reading.entry = JournalEntry();
    return reading;
}

QByteArray EncodeJournal(const JournalEntry& entry, quint64 number)
{
    const QByteArray body = EncodeJournalBody(entry);
    QByteArray bytes;
    // Reserved to the exact final size: header, body and check sum.
    bytes.reserve(kJournalHeaderBytes + body.size() + kJournalHashBytes);
    bytes.append(kJournalMark, kJournalMarkBytes);
    // One 8-byte buffer serves every header field; only its first 4 bytes are appended for the
    // 4-byte fields.
    char word[8];
    qToBigEndian<quint32>(keepsCard(entry.progress) ? kJournalVersion : kFirstJournalVersion, word);
    bytes.append(word, 4);
    qToBigEndian<quint64>(number, word);
    bytes.append(word, 8);
    qToBigEndian<quint32>(quint32(body.size()), word);
    bytes.append(word, 4);
    bytes.append(body);
    // The hash covers everything appended so far, header and body, and is appended last.
    bytes.append(journalHash(bytes.constData(), bytes.size()));
    return bytes;
}

JournalReading DecodeJournal(const QByteArray& bytes)
{
    JournalReading reading;
    const qsizetype size = bytes.size();
    const QByteArrayView mark(kJournalMark, kJournalMarkBytes);
    // Checked first, so an oversized array is rejected before any of it is read.
    if (size > kMaxJournalBytes) {
        reading.fault = JournalFault::TooLarge;
        return reading;
    }
    if (size < kJournalHeaderBytes + kJournalHashBytes) {
        // What a journal begins with, and no more.
        const bool beginning = mark.startsWith(QByteArrayView(bytes).first(std::min<qsizetype>(size, mark.size())));
        reading.fault = beginning ? JournalFault::CutShort : JournalFault::Damaged;
        return reading;
    }
    if (QByteArrayView(bytes).first(kJournalMarkBytes) != mark) {
        reading.fault = JournalFault::Damaged;
        return reading;
    }
    const quint32 version = qFromBigEndian<quint32>(bytes.constData() + kJournalVersionOffset);
    // Only versions 1 and 3 are read. Any other reads as OtherVersion before the length or the
    // hash is relied on.
    if (version != kJournalVersion && version != kFirstJournalVersion) {
        reading.fault = JournalFault::OtherVersion;
        return reading;
    }
    const quint64 bodyBytes = qFromBigEndian<quint32>(bytes.constData() + kJournalBodyBytesOffset);
    // The 4-byte body length is widened to 64 bits, so the sum cannot wrap. With a body length of
    // 1000 the file must be 1056 bytes: 1040 bytes reads as cut short and 1060 as damaged.
    const quint64 whole = kJournalHeaderBytes + bodyBytes + kJournalHashBytes;
    if (whole != quint64(size)) {
        reading.fault = whole > quint64(size) ? JournalFault::CutShort : JournalFault::Damaged;
        return reading;
    }
    const qsizetype hashed = size - kJournalHashBytes;
    // The stored hash is the last 32 bytes; a mismatch anywhere in the header or body reads as
    // damage.
    if (journalHash(bytes.constData(), hashed) != QByteArrayView(bytes).sliced(hashed)) {
        reading.fault = JournalFault::Damaged;
        return reading;
    }
    reading = DecodeJournalBody(bytes.sliced(kJournalHeaderBytes, qsizetype(bodyBytes)), version);
    if (reading.read())
        reading.number = qFromBigEndian<quint64>(bytes.constData() + kJournalNumberOffset);
    return reading;
}

QString JournalFaultText(JournalFault fault)
{
    // None gives an empty string.
    switch (fault) {
    case JournalFault::CutShort:
        return QCoreApplication::translate("JournalFormat", "It is cut short.");
    case JournalFault::Damaged:
        return QCoreApplication::translate("JournalFormat", "It is damaged.");
    case JournalFault::OtherVersion:
        return QCoreApplication::translate("JournalFormat", "It was written by another version of The Quandrel.");
    case JournalFault::OutOfRange:
        return QCoreApplication::translate("JournalFormat", "It holds figures that the show cannot hold.");
    case JournalFault::TooLarge:
        return QCoreApplication::translate("JournalFormat", "It is larger than any journal of the show.");
    case JournalFault::None:
        break;
    }
    return QString();
}
