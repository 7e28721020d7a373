/*
 * Codes the frames of a replay as differences. FrameWriter and UnitTable are the two ends of one
 * scheme: each keeps the last known state of the units, starts a newcomer from a default state and
 * forgets a unit on removal, so the deltas of one fit the other. Carga, Xp and Estados travel
 * apart, in tracks that WriteTrack writes, ReadTrack reads and FoldTrack lays over frames already
 * decoded. The order of reads must mirror the order of writes throughout, since the data carries
 * no field names.
 */
#include "contract/replay_frames.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

#include "base/error.h"
#include "base/numbers.h"

namespace kvr::replay_frames {
namespace {

// The flags of a unit update.
enum Update : std::uint16_t {
    HasX = 0x001,
    HasY = 0x002,
    HasHp = 0x004,
    HasShield = 0x008,
    HasLevel = 0x010,
    HasFlags = 0x020,
    // This and AbsoluteHealth name no field; they change how the position or health values that
    // are present get read.
    AbsolutePosition = 0x040,
    AbsoluteHealth = 0x080,
    HasMaxHp = 0x100,
};

// The fields of an update, in file order.
template <class T>
struct Field {
    Update flag;
    T ReplayEstado::*member;
};
// File order comes from these tables, not from the bit values: MaxHp has the highest bit but sits
// between Hp and Escudo.
constexpr Field<std::int16_t> PositionFields[] = {{HasX, &ReplayEstado::X},
                                                  {HasY, &ReplayEstado::Y}};
constexpr Field<int> HealthFields[] = {{HasHp, &ReplayEstado::Hp},
                                       {HasMaxHp, &ReplayEstado::MaxHp},
                                       {HasShield, &ReplayEstado::Escudo}};
constexpr Field<std::uint8_t> ByteFields[] = {{HasLevel, &ReplayEstado::Nivel},
                                              {HasFlags, &ReplayEstado::Bandeiras}};

// Four bytes of tick and at least one byte for each of the two counts.
constexpr std::size_t SmallestFrame = 6;
// At least one byte of unit id and two bytes of flags or track value.
constexpr std::size_t SmallestEntry = 3;
constexpr std::size_t TrackTrailer = 4;

int ReadInt(ByteReader& in) {
    return static_cast<int>(in.ReadVarint());
}

void WriteInt(ByteWriter& out, std::integral auto value) {
    out.WriteVarint(static_cast<std::uint32_t>(value));
}

// Undoes the zigzag, in which 0, -1, 1, -2 are coded 0, 1, 2, 3. For 3, the shift gives 1 and the
// low bit gives a mask of all ones, so the result is -2.
int LerZigZag(ByteReader& in) {
    const std::uint32_t coded = in.ReadVarint();
    return static_cast<int>((coded >> 1) ^ (0u - (coded & 1)));
}

// The shift by 31 gives all ones for a negative value and zero otherwise, so small values of
// either sign stay short as varints.
void WriteZigZag(ByteWriter& out, int value) {
    out.WriteVarint((static_cast<std::uint32_t>(value) << 1) ^
                    static_cast<std::uint32_t>(value >> 31));
}

// The running states of a block. Its order is the order of a decoded frame: a unit keeps its place,
// and a newcomer takes the place freed most recently.
class UnitTable {
public:
    // Finds the unit or enters it. With no freed place, the places in use run from 0 to size - 1,
    // so the size is the next one. If units 7, 8 and 9 hold places 0, 1 and 2 and 8 is removed, a
    // new unit 5 gets place 1.
    ReplayEstado& operator[](int id) {
        const auto [entry, entered] = placeOf.try_emplace(id, states.size());
        if (entered && !freed.empty()) {
            entry->second = freed.back();
            freed.pop_back();
        }
        // A newcomer starts from the defaults, the base its first deltas are counted from; a known
        // unit keeps its state.
        return states.try_emplace(entry->second, ReplayEstado{.Id = id}).first->second;
    }

    void Remove(int id) {
        const auto entry = placeOf.find(id);
        if (entry == placeOf.end()) return;
        states.erase(entry->second);
        freed.push_back(entry->second);
        placeOf.erase(entry);
    }

    std::size_t Size() const { return states.size(); }

    std::vector<ReplayEstado> Snapshot() const {
        std::vector<ReplayEstado> units;
        units.reserve(states.size());
        for (const auto& [place, state] : states) units.push_back(state);
        return units;
    }

private:
    std::map<std::size_t, ReplayEstado> states;
    std::unordered_map<int, std::size_t> placeOf;
    std::vector<std::size_t> freed;
};

void ReadUpdate(ByteReader& in, ReplayEstado& state) {
    const std::uint16_t flags = in.ReadUInt16();
    for (const auto& [flag, member] : PositionFields) {
        if (!(flags & flag)) continue;
        // A delta is one signed byte, so the byte 253 moves the unit by -3.
        state.*member = flags & AbsolutePosition
                            ? in.ReadInt16()
                            : WrappingAdd(state.*member, static_cast<std::int8_t>(in.ReadByte()));
    }
    for (const auto& [flag, member] : HealthFields) {
        if (!(flags & flag)) continue;
        state.*member = WrappingAdd(flags & AbsoluteHealth ? 0 : state.*member, LerZigZag(in));
    }
    for (const auto& [flag, member] : ByteFields) {
        if (flags & flag) state.*member = in.ReadByte();
    }
}

// Marks the fields that differ. One flag covers both axes: if X moves by 200 and Y by 1, X does
// not fit a signed byte, so both are sent as absolute values.
std::uint16_t FlagsOfChange(const ReplayEstado& before, const ReplayEstado& now) {
    std::uint16_t flags = 0;
    const auto mark = [&](const auto& fields) {
        for (const auto& [flag, member] : fields) {
            if (now.*member != before.*member) flags |= flag;
        }
    };
    mark(PositionFields);
    mark(HealthFields);
    mark(ByteFields);
    if (!std::in_range<std::int8_t>(now.X - before.X) ||
        !std::in_range<std::int8_t>(now.Y - before.Y)) {
        flags |= AbsolutePosition;
    }
    return flags;
}

void WriteUpdate(ByteWriter& out, std::uint16_t flags, const ReplayEstado& before,
                 const ReplayEstado& now) {
    WriteInt(out, now.Id);
    out.WriteUInt16(flags);
    for (const auto& [flag, member] : PositionFields) {
        if (!(flags & flag)) continue;
        if (flags & AbsolutePosition) {
            out.WriteInt16(now.*member);
        } else {
            // FlagsOfChange has made sure that the difference fits a signed byte.
            out.WriteByte(static_cast<std::uint8_t>(now.*member - before.*member));
        }
    }
    for (const auto& [flag, member] : HealthFields) {
        // The difference may wrap around; WrappingAdd in ReadUpdate wraps it back.
        if (flags & flag) WriteZigZag(out, WrappingSub(now.*member, before.*member));
    }
    for (const auto& [flag, member] : ByteFields) {
        if (flags & flag) out.WriteByte(now.*member);
    }
}

// Writes frames one after another, remembering what the reader's table will hold.
class FrameWriter {
public:
    // Keeps a reference to the target and the addresses of frames, so both must stay in place
    // while the writer is in use.
    explicit FrameWriter(ByteWriter& target) : out(target) {}

    void Write(const ReplayQuadro& frame) {
        out.WriteInt32(frame.Tique);
        WriteUpdates(frame);
        WriteRemovals(frame);
        previous = &frame;
    }

private:
    struct Sent {
        ReplayEstado state;
        const ReplayQuadro* frame = nullptr;  // the last one that showed the unit
    };

    void WriteUpdates(const ReplayQuadro& frame) {
        // The count comes first in the file but is known only after the loop, so the updates wait
        // in a buffer.
        ByteWriter updates;
        int count = 0;
        for (const ReplayEstado& state : frame.Unidades) {
            const auto [entry, entered] = sent.try_emplace(state.Id);
            const std::uint16_t flags = FlagsOfChange(entry->second.state, state);
            // A newcomer is written even with no flags set, or the reader would never learn of a
            // unit whose fields are all at their defaults.
            if (entered || flags != 0) {
                WriteUpdate(updates, flags, entry->second.state, state);
                ++count;
            }
            // Done for unchanged units too: the frame pointer is what tells WriteRemovals that the
            // unit is still present.
            entry->second = {.state = state, .frame = &frame};
        }
        WriteInt(out, count);
        out.WriteBytes(updates.Data());
    }

    // Runs after WriteUpdates, which has stamped the units of this frame. Units of the previous
    // frame without the stamp are gone. Erasing them matches UnitTable::Remove, so a unit that
    // returns is coded from the defaults again.
    void WriteRemovals(const ReplayQuadro& frame) {
        std::vector<int> gone;
        if (previous) {
            for (const ReplayEstado& state : previous->Unidades) {
                if (sent[state.Id].frame != &frame) gone.push_back(state.Id);
            }
        }
        WriteInt(out, gone.size());
        for (const int id : gone) {
            WriteInt(out, id);
            sent.erase(id);
        }
    }

    ByteWriter& out;
    std::unordered_map<int, Sent> sent;
    const ReplayQuadro* previous = nullptr;
};

}  // namespace

std::vector<ReplayQuadro> LerQuadros(ByteReader& in, std::size_t& stateBudget) {
    std::vector<ReplayQuadro> frames(in.CheckCount(in.ReadInt32(), SmallestFrame));
    UnitTable table;
    for (ReplayQuadro& frame : frames) {
        frame.Tique = in.ReadInt32();
        for (auto updates = in.CheckCount(ReadInt(in), SmallestEntry); updates > 0; --updates) {
            // The id is read while the arguments are evaluated, hence before ReadUpdate takes the
            // flags that follow it.
            ReadUpdate(in, table[ReadInt(in)]);
        }
        for (auto removals = in.CheckCount(ReadInt(in), 1); removals > 0; --removals) {
            table.Remove(ReadInt(in));
        }
        // Tested before the subtraction, which would wrap below zero, and before the copy is made.
        // Three frames of ten units spend 30.
        if (table.Size() > stateBudget) throw DataError("Replay com estados de unidade demais.");
        stateBudget -= table.Size();
        frame.Unidades = table.Snapshot();
    }
    return frames;
}

void WriteFrames(ByteWriter& out, const std::vector<ReplayQuadro>& frames) {
    out.WriteInt32(static_cast<std::int32_t>(frames.size()));
    FrameWriter writer(out);
    for (const ReplayQuadro& frame : frames) writer.Write(frame);
}

// Carga is the low byte and Xp the high one: Carga 5 and Xp 2 give 0x0205.
const Track Vitals = {
    .get = [](const ReplayEstado& state) -> std::uint16_t { return state.Carga | state.Xp << 8; },
    .set =
        [](ReplayEstado& state, std::uint16_t value) {
            state.Carga = static_cast<std::uint8_t>(value);
            state.Xp = static_cast<std::uint8_t>(value >> 8);
        },
};

const Track Conditions = {
    .get = [](const ReplayEstado& state) { return state.Estados; },
    .set = [](ReplayEstado& state, std::uint16_t value) { state.Estados = value; },
};

// Reads records until no more than the four trailer bytes remain before `end`. The trailer itself
// stays unread, so the caller has to move past it.
std::vector<TrackRecord> ReadTrack(ByteReader& in, std::size_t end) {
    std::vector<TrackRecord> records;
    while (in.Position() + TrackTrailer < end) {
        TrackRecord& record = records.emplace_back();
        record.tick = ReadInt(in);
        record.entries.resize(in.CheckCount(ReadInt(in), SmallestEntry));
        for (TrackRecord::Entry& entry : record.entries) {
            // A braced list is evaluated from left to right, so the id is read before the value.
            entry = {.unit = ReadInt(in), .value = in.ReadUInt16()};
        }
    }
    return records;
}

void WriteTrack(ByteWriter& out, const Track& track, const std::vector<ReplayQuadro>& frames) {
    // The reader remembers a unit's value while it is out of sight, so this does too.
    std::unordered_map<int, std::uint16_t> sent;
    std::int32_t records = 0;
    for (const ReplayQuadro& frame : frames) {
        std::vector<TrackRecord::Entry> entries;
        for (const ReplayEstado& state : frame.Unidades) {
            const std::uint16_t value = track.get(state);
            // An id not seen before starts at 0, so an initial 0 is not sent. The values 0, 5, 5,
            // 0 in four frames give records for the second and the fourth.
            if (std::exchange(sent[state.Id], value) != value) entries.push_back({state.Id, value});
        }
        if (entries.empty()) continue;
        WriteInt(out, frame.Tique);
        WriteInt(out, entries.size());
        for (const auto& [unit, value] : entries) {
            WriteInt(out, unit);
            out.WriteUInt16(value);
        }
        ++records;
    }
    out.WriteInt32(records);  // the trailer; readers skip it
}

// Walks records and frames together once, so both must be in rising tick order. With records at
// ticks 10 and 30, a frame at 20 gets the value of 10. A unit with no record so far keeps what it
// has.
void FoldTrack(const Track& track, const std::vector<TrackRecord>& records,
               std::vector<ReplayQuadro>& frames) {
    std::unordered_map<int, std::uint16_t> latest;
    auto record = records.begin();
    for (ReplayQuadro& frame : frames) {
        for (; record != records.end() && record->tick <= frame.Tique; ++record) {
            for (const auto& [unit, value] : record->entries) latest[unit] = value;
        }
        for (ReplayEstado& state : frame.Unidades) {
            const auto found = latest.find(state.Id);
            if (found != latest.end()) track.set(state, found->second);
        }
    }
}

}  // namespace kvr::replay_frames
