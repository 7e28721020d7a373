/*
 * Parses ISO 8601 text in one pass from left to right. The Read functions take their fields from
 * one shared Scanner, in the order in which the text holds them. A missing or too large field only
 * sets a flag there and parsing goes on, so the values mean nothing until ParseDateTime has
 * checked the flag at the end.
 */
#include "base/date_time.h"

#include <chrono>

#include "base/text.h"

namespace kvr {
namespace {

using namespace std::chrono;

// Takes fields off the front of a text, and remembers whether a required one was missing.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    bool Succeeded() const { return !failed && rest.empty(); }
    bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

    bool Accept(std::string_view anyOf) {
        if (rest.empty() || anyOf.find(rest[0]) == anyOf.npos) return false;
        rest.remove_prefix(1);
        return true;
    }

    void Expect(std::string_view anyOf) { failed |= !Accept(anyOf); }

    int Number(int digits, int maximum) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits) {
            value = value * 10 + (rest[0] - '0');
            rest.remove_prefix(1);
        }
        // Too few digits fail; extra ones stay in the text for whatever reads next.
        failed |= digits > 0 || value > maximum;
        return value;
    }

private:
    std::string_view rest;
    bool failed = false;
};

year_month_day ReadDate(Scanner& in) {
    const year y(in.Number(4, 9999));
    in.Expect("-");
    const month m(static_cast<unsigned>(in.Number(2, 12)));
    in.Expect("-");
    return {y, m, day(static_cast<unsigned>(in.Number(2, 31)))};
}

milliseconds ReadTimeOfDay(Scanner& in) {
    milliseconds time = hours(in.Number(2, 23));
    in.Expect(":");
    time += minutes(in.Number(2, 59));
    if (!in.Accept(":")) return time;
    time += seconds(in.Number(2, 59));
    if (!in.Accept(".,")) return time;
    int weight = 100;
    do {
        // ".25" adds 200 and then 50. From the fourth digit on the weight is 0, so finer digits
        // are consumed but add nothing.
        time += milliseconds(in.Number(1, 9) * weight);
        weight /= 10;
    } while (in.AtDigit());
    return time;
}

minutes ReadOffset(Scanner& in) {
    if (in.Accept("Zz")) return {};
    const bool behind = in.Accept("-");
    if (!behind && !in.Accept("+")) return {};
    minutes offset = hours(in.Number(2, 14));
    // Takes "-03:30", "-0330" and "-03" alike.
    if (in.Accept(":") || in.AtDigit()) offset += minutes(in.Number(2, 59));
    return behind ? -offset : offset;
}

}  // namespace

std::optional<std::int64_t> ParseDateTime(std::string_view text) {
    const std::string trimmed = Trim(text);
    Scanner in(trimmed);
    const year_month_day date = ReadDate(in);
    milliseconds time{};
    if (in.Accept("Tt ")) {
        time = ReadTimeOfDay(in);
        // Local time minus its offset is UTC: 12:30 at -03:00 becomes 15:30. The result may pass
        // midnight either way, as it is a plain duration added to the date.
        time -= ReadOffset(in);
    }
    // date.ok() refuses days that the month lacks, such as 30 February.
    if (!in.Succeeded() || !date.ok()) return std::nullopt;
    return (sys_days(date) + time).time_since_epoch().count();
}

}  // namespace kvr
