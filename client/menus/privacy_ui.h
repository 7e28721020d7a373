// The privacy screen: the consent that gates the whole game, and the account's deletion.
#pragma once

#include <string>

#include "client/core/stores/privacy_store.h"
#include "client/ui-toolkit/command-deck/form_surface.h"

namespace kvr {

// What has been consented to is kept by PrivacyStore.
class PrivacyUI {
public:
    enum class Action { None, Accept, Delete, Close };

    // While this holds the screen must be drawn, and nothing else.
    bool Needed() const { return !PrivacyStore::Accepted() || Open || Deleted || ServerDeleted; }

    // By the time it returns Accept, the consent is stored.
    Action Draw();

    bool Open = false;     // shows the account page
    bool Busy = false;     // a request for this screen is running
    bool Deleted = false;  // the account is gone and the device wiped
    bool ServerDeleted = PrivacyStore::DeletionPending();  // only the device is left to wipe
    std::string Code;                                      // authorises the account's deletion
    std::string Message;  // in the footer of the account and deleted pages

private:
    enum class Page { Consent, Account, Deleted };

    Page CurrentPage() const;
    Action DrawPage(Page page);
    void DrawConsent(float width);
    Action DrawAccount(float width);
    void DrawDocuments(float width) const;
    Action DrawConsentFooter();
    void DrawFooterMessage(std::string_view message, float width) const;

    bool agreed = false;
    bool confirmed = false;
    std::string chosen;  // the age band
    Vec2 scroll{};
    Page lastPage = Page::Consent;
    CommandDeckFormSurface surface;
};

}  // namespace kvr
