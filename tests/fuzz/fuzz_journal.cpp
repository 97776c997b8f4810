// Fuzz target: the journal's reader. Arbitrary bytes are read as a whole
// journal, and as a body alone, past the check sum that guards a journal's
// bytes. Reading ends without a crash and keeps nothing of what does not read;
// what reads lies within what the show can hold, and writes back to the very
// same bytes.
#include "FuzzCheck.h"

#include "journal/JournalFormat.h"
#include "state/ShowBounds.h"

#include <cmath>
#include <cstdint>

namespace {

bool finite(float value)
{
    return std::isfinite(value);
}

void checkBounds(const JournalEntry& entry)
{
    const ShowState& state = entry.state;
    FUZZ_CHECK(state.playerCount >= 0 && state.playerCount <= kMaxPlayers);
    FUZZ_CHECK(state.chainLevel >= 0 && state.chainLevel < kTopLevel);
    FUZZ_CHECK(state.currentPlayer >= 0 && state.currentPlayer <= kMaxPlayers + 1);
    FUZZ_CHECK(IsPlayerSlot(state.lowestPlayer) && IsPlayerSlot(state.strongestPlayer));
    for (int position = 0; position < kPlayerSlots; ++position)
        FUZZ_CHECK(finite(state.rightScore[position]) && finite(state.wrongScore[position])
                   && finite(state.bankedAmount[position]) && finite(state.strength[position]));
    FUZZ_CHECK(finite(state.roundBank));
    for (int level = 0; level < kChainSlots; ++level)
        FUZZ_CHECK(state.chainValue[level] == 0 || (level <= kTopLevel && state.chainValue[level] == kChainPounds[level]));
    FUZZ_CHECK(entry.progress.roundEnded >= 0 && entry.progress.roundEnded <= entry.progress.roundNumber);
    FUZZ_CHECK(entry.clockMsGone >= 0 && entry.clockMsGone <= 999);
    for (const PanelPrint& panel : entry.board.panels) {
        FUZZ_CHECK(panel.lines.size() <= 1000);
        FUZZ_CHECK(panel.pointSize >= 1 && panel.pointSize <= 100);
    }
    int before = 0;
    for (const RecordedRound& round : entry.record.rounds) {
        FUZZ_CHECK(round.number > before && round.number <= entry.progress.roundEnded);
        before = round.number;
        FUZZ_CHECK(round.players.size() <= kMaxPlayers);
        FUZZ_CHECK(round.lowestPosition >= 0 && round.lowestPosition <= round.players.size());
        FUZZ_CHECK(round.strongestPosition >= 0 && round.strongestPosition <= round.players.size());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    static const QByteArray nothing = EncodeJournalBody(JournalEntry());

    const JournalReading whole = DecodeJournal(bytes);
    if (whole.read()) {
        checkBounds(whole.entry);
        FUZZ_CHECK(EncodeJournal(whole.entry, whole.number) == bytes);
    } else {
        FUZZ_CHECK(EncodeJournalBody(whole.entry) == nothing);
    }

    const JournalReading body = DecodeJournalBody(bytes);
    if (body.read()) {
        checkBounds(body.entry);
        FUZZ_CHECK(EncodeJournalBody(body.entry) == bytes);
    } else {
        FUZZ_CHECK(EncodeJournalBody(body.entry) == nothing);
    }
    return 0;
}
