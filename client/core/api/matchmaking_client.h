// The client's only door to the game server.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "client/core/api/social_records.h"
#include "platform/io/http.h"

namespace kvr {

struct PerfilDto;

// Callbacks for a routine that awaits an operation and then goes on with its outcome.
template <class Place>
auto StoreIn(Place& place) {
    return [&place](const auto& value) { place = value; };
}

inline auto SetFlag(bool& flag) {
    return [&flag] { flag = true; };
}

// Every operation is a routine that sends nothing until it is awaited, sets its outcome flags and
// then calls exactly one of its callbacks, which may be empty. None of them retries. The client
// must outlive its routines.
class MatchmakingClient {
public:
    template <class Record>
    using Success = std::function<void(const Record&)>;
    using Done = std::function<void()>;
    // Receives a text fit to show.
    using Failure = std::function<void(const std::string&)>;

    static constexpr const char* ServicoIndisponivel = "Serviço de partida indisponível.";

    explicit MatchmakingClient(std::string_view address);

    bool Configurado() const { return !baseUrl.empty(); }
    const std::string& BaseUrl() const { return baseUrl; }

    // Each flag describes the last finished request of its kind.
    bool UltimoIngressoNaoAutorizado() const { return last.ingressoNaoAutorizado; }
    bool UltimoIngressoSemCapacidade() const { return last.ingressoSemCapacidade; }
    bool UltimaCompraNaoAutorizada() const { return last.compraNaoAutorizada; }
    bool UltimoPerfilNaoAutorizado() const { return last.perfilNaoAutorizado; }
    bool UltimoPerfilEmConflito() const { return last.perfilEmConflito; }
    bool UltimaFalhaDeCredencial() const { return last.falhaDeCredencial; }
    bool UltimoSegmentoAindaNaoLiberado() const { return last.segmentoAindaNaoLiberado; }
    int UltimoErroPartidaHttp() const { return last.erroPartidaHttp; }
    // Whether the receipt must be fetched again.
    bool UltimaPartidaRequerRecuperacao() const;

    // The guest session. Opening waits for one under way, and reuses the one in memory while valid.
    Routine AbrirSessao(Success<api::Session> success, Failure failure);
    // Always asks the server, and fails rather than open a new account.
    Routine RetomarSessaoExistente(Success<api::Session> success, Failure failure);
    // Drops the session in memory if it is that one; for after a 401.
    void InvalidarSessao(const api::Session& session);
    static bool SessaoValida(const std::optional<api::Session>& session);
    // Raises DataError when the answer is incomplete.
    static api::Session LerSessao(std::string_view json);

    // The profile.
    Routine ObterPerfil(api::Session session, Success<api::Profile> success, Failure failure);
    Routine SalvarPerfil(api::Session session, int baseVersion, std::string profileData,
                         Success<api::Profile> success, Failure failure);
    // Uploads or adopts; a profile that changed on both sides fails as a conflict, untouched.
    Routine SincronizarPerfil(api::Session session, Done done, Failure failure);
    Routine ResolverConflitoPerfil(bool useThisDevice, Done done, Failure failure);
    static bool TentarLerPerfil(const api::Profile& profile, PerfilDto& perfil, std::string& erro);

    // The match. The mode is its wire code.
    Routine Entrar(api::Session session, std::string teamBuild, std::string mode,
                   Success<api::Receipt> success, Failure failure);
    // Succeeds without a receipt when the account has no match.
    Routine ConsultarPartidaAtiva(api::Session session,
                                  Success<std::optional<api::Receipt>> success, Failure failure);
    Routine Consultar(api::Receipt receipt, Success<api::Status> success, Failure failure);
    // Calls back whatever the outcome.
    Routine Cancelar(api::Receipt receipt, Done done);
    // Delivers the segment inflated.
    Routine BaixarSegmento(api::Status status, api::Receipt receipt, int segment,
                           Success<Bytes> success, Failure failure);
    Routine ObterResultado(api::Status status, api::Receipt receipt, Success<api::Result> success,
                           Failure failure);
    // Raises DataError when the answer is incomplete.
    static std::optional<api::Receipt> LerPartidaAtiva(std::string_view json);

    // The season, friends and challenges. Each opens the session first.
    Routine ObterTemporada(Success<api::SeasonOverview> success, Failure failure);
    Routine ObterSocial(Success<api::Social> success, Failure failure);
    Routine BuscarJogador(std::string_view codename, std::string_view code,
                          Success<api::PublicPlayer> success, Failure failure);
    Routine AtualizarPerfilSocial(std::string_view codename, bool hidePresence,
                                  std::string_view presence, Success<api::Social> success,
                                  Failure failure);
    Routine EnviarSolicitacao(std::string_view codename, std::string_view code,
                              Success<api::Social> success, Failure failure);
    Routine ResponderSolicitacao(std::string_view requestId, bool accept,
                                 Success<api::Social> success, Failure failure);
    Routine RemoverAmigo(std::string_view accountId, Success<api::Social> success, Failure failure);
    Routine Bloquear(std::string_view accountId, Success<api::Social> success, Failure failure);
    Routine Denunciar(std::string_view accountId, std::string_view reason, Done done,
                      Failure failure);
    Routine CriarDesafio(std::string_view accountId, std::string_view teamBuild, bool laboratory,
                         Success<api::Challenge> success, Failure failure);
    Routine ResponderDesafio(std::string_view challengeId, bool accept, std::string_view teamBuild,
                             Success<api::Challenge> success, Failure failure);

    // Applies the snapshot to the progression mirror before it calls back.
    Routine ComprarOperador(api::Session session, std::string operatorId,
                            Success<api::Progression> success, Failure failure);
    // Marks the deletion as pending; wiping the device is the caller's work.
    Routine ExcluirConta(Done done, Failure failure);

private:
    struct Outcomes {
        bool ingressoNaoAutorizado = false;
        bool ingressoSemCapacidade = false;
        bool compraNaoAutorizada = false;
        bool perfilNaoAutorizado = false;
        bool perfilEmConflito = false;
        bool falhaDeCredencial = false;
        bool segmentoAindaNaoLiberado = false;
        int erroPartidaHttp = 0;
    };

    // A request with a body is declared as JSON.
    HttpRequest Request(HttpMethod method, std::string_view path, std::string json = "") const;
    HttpRequest MatchRequest(HttpMethod method, std::string_view path,
                             const api::Receipt& receipt) const;

    // Records the status of a failure, for UltimoErroPartidaHttp.
    Routine SendAboutMatch(HttpRequest request, HttpResponse& response);
    // Opens the session and adds its token. Only an answer that is Ok reaches `read`.
    Routine SendInSession(HttpRequest request, Success<HttpResponse> read, Failure failure);
    template <class Record>
    Routine SocialRequest(HttpRequest request, Success<Record> success, Failure failure);

    Routine EnviarPerfil(api::Session session, int baseVersion, Done done, Failure failure);
    void FalhaDeCredencial(std::string_view logLine, const std::exception& error);

    std::string baseUrl;
    std::optional<api::Session> sessaoEmMemoria;
    std::weak_ptr<void> sessionBeingOpened;  // expires when that routine ends or is stopped
    Outcomes last;
};

}  // namespace kvr
