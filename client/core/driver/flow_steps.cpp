/*
 * Holds the session and lookup steps that the online flows build on. Results travel through
 * structures owned by the caller, which must outlive the routine, and a step that fails leaves its
 * optional empty.
 */
#include "client/core/driver/flow_steps.h"

#include "contract/perfil.h"
#include "contract/time_codec.h"
#include "sim/content/team_build_codec.h"

namespace kvr {

TeamBuild TeamOf(const PerfilDto& profile) {
    return TeamBuildCodec::Ler(TimeCodec::Gravar(profile.Resolver()));
}

Routine OpenSession(MatchmakingClient& client, SessionWork& work) {
    // Clears the old session, so that a failed login can't leave it looking like a new one.
    work.session.reset();
    return client.AbrirSessao(StoreIn(work.session), StoreIn(work.error));
}

Routine WithOneRelogin(MatchmakingClient& client, SessionWork& work, RefusalFlag refused,
                       std::function<Routine()> request) {
    co_await request();
    // The flag speaks of the request just made. Success and other failures end here, without a
    // repeat.
    if (!(client.*refused)()) co_return;
    client.InvalidarSessao(*work.session);
    co_await OpenSession(client, work);
    // If the new login fails, the request is not repeated and `work.error` tells of the login.
    if (work.session) co_await request();
}

Routine LookUpActiveMatch(MatchmakingClient& client, ActiveMatch& active) {
    // Keeps "the lookup failed" apart from "there is no match", which both leave the receipt
    // empty.
    const auto fail = [&active](const std::string&) { active.lookupFailed = true; };
    std::optional<api::Session> session;
    co_await client.RetomarSessaoExistente(StoreIn(session), fail);
    if (session) co_await client.ConsultarPartidaAtiva(*session, StoreIn(active.receipt), fail);
}

}  // namespace kvr
