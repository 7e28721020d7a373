#include "platform/io/http.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include "base/text.h"
#include "platform/app/time.h"

namespace kvr {
namespace {

class Transfer;

struct Client {
    CURLM* multi = curl_multi_init();
    std::vector<Transfer*> transfers;
    double patience = Http::DefaultPatience;
};

// Never destroyed: a routine may hold a transfer until the program ends.
Client& TheClient() {
    static Client& client = *new Client;
    return client;
}

std::string PartOf(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) {
        return "";
    }
    std::string value = ToLower(text);
    curl_free(text);
    return value;
}

bool IsLoopback(const std::string& url) {
    const std::string host = PartOf(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

// Why the request may not be sent; "" when it may.
std::string Refusal(const HttpRequest& request) {
    const std::string scheme = PartOf(request.url, CURLUPART_SCHEME);
    if (scheme != "https" && scheme != "http") return "Malformed URL";
    if (scheme == "http" && !IsLoopback(request.url)) return "Insecure connection not allowed";
    for (const auto& [name, value] : request.headers) {
        if (std::ranges::any_of(ToUtf32(name + value), IsControl)) return "Invalid header";
    }
    return "";
}

// One exchange, under way from its construction until it ends or is destroyed.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) : timeoutSeconds(request.timeoutSeconds) {
        Configure(request);
        curl_multi_add_handle(TheClient().multi, easy);
        TheClient().transfers.push_back(this);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        std::erase(TheClient().transfers, this);
        curl_multi_remove_handle(TheClient().multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    // Its time runs from the first pump: a long frame before that is not the server's delay.
    void StartClock() {
        if (deadline) return;
        deadline = Time::Real() + timeoutSeconds;
        age = Stopwatch();
    }

    bool Owns(const CURL* handle) const { return handle == easy; }
    void Finish(CURLcode code) { result = code; }
    bool Waiting() const { return !result && (!deadline || Time::Real() < *deadline); }
    bool HoldsVirtualTime() const { return Waiting() && age.Seconds() < TheClient().patience; }

    HttpResponse TakeResponse() {
        if (!result) return {.error = "Request timeout"};
        if (overflowed) return {.error = "Response too large"};
        if (*result != CURLE_OK) return {.error = curl_easy_strerror(*result)};
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.status = static_cast<int>(status), .body = std::move(body)};
        if (!response.Ok()) response.error = fmt::format("HTTP {}", status);
        return response;
    }

private:
    void Configure(const HttpRequest& request) {
        constexpr std::array Methods{"GET", "POST", "PUT", "DELETE"};
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, Methods[static_cast<int>(request.method)]);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // A proxy would carry plain http, tokens and all, off this machine.
        if (IsLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        // Requests are seconds apart, and one retried on a stale connection might act twice.
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        // Otherwise an abort or a time-out waits for a name lookup that is still under way.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        PreferCachedCertificates();

        if (request.method == HttpMethod::Post || request.method == HttpMethod::Put ||
            !request.body.empty()) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        for (const auto& [name, value] : request.headers) {
            headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    // Parsing the system's bundle takes several frames, and curl keeps the result for the next
    // request only when it has no folder of certificates as well.
    void PreferCachedCertificates() {
        const char* bundle = nullptr;
        curl_easy_getinfo(easy, CURLINFO_CAINFO, &bundle);
        if (bundle) curl_easy_setopt(easy, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* context) {
        Transfer& self = *static_cast<Transfer*>(context);
        self.overflowed = self.body.size() + size > Http::MaxAnswerSize;
        if (self.overflowed) return 0;
        self.body.append(data, size);
        return size;
    }

    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    double timeoutSeconds;
    std::optional<double> deadline;
    Stopwatch age;
    std::string body;
    bool overflowed = false;
    std::optional<CURLcode> result;
};

// One round takes a transfer only one step on. If it connected in this frame and spoke in the next,
// a long frame between the two would make the server hang up.
void Advance(Client& client) {
    constexpr int MaxRounds = 8;
    int count = 0;
    for (int round = 0, ready = 1; round < MaxRounds && ready > 0; ++round) {
        curl_multi_perform(client.multi, &count);
        curl_multi_poll(client.multi, nullptr, 0, 0, &ready);
    }
    while (const CURLMsg* message = curl_multi_info_read(client.multi, &count)) {
        for (Transfer* transfer : client.transfers) {
            if (transfer->Owns(message->easy_handle)) transfer->Finish(message->data.result);
        }
    }
}

}  // namespace

Routine Http::Send(HttpRequest request, HttpResponse& response) {
    if (std::string refusal = Refusal(request); !refusal.empty()) {
        co_await NextFrame();
        response = {.error = std::move(refusal)};
        co_return;
    }
    Transfer transfer(request);
    do {
        co_await NextFrame();
    } while (transfer.Waiting());
    response = transfer.TakeResponse();
}

std::string Http::Escape(std::string_view text) {
    if (text.empty()) return "";
    char* const escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    std::string result = escaped;
    curl_free(escaped);
    return result;
}

int Http::RequestsInFlight() {
    return static_cast<int>(TheClient().transfers.size());
}

void Http::SetVirtualTimePatience(double seconds) {
    TheClient().patience = seconds;
}

void Http::Pump() {
    constexpr int PollMilliseconds = 10;
    Client& client = TheClient();
    if (client.transfers.empty()) return;
    for (Transfer* transfer : client.transfers) transfer->StartClock();
    Advance(client);
    while (Time::IsVirtual() &&
           std::ranges::any_of(client.transfers, &Transfer::HoldsVirtualTime)) {
        curl_multi_poll(client.multi, nullptr, 0, PollMilliseconds, nullptr);
        Advance(client);
    }
}

}  // namespace kvr
