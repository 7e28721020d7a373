// What the player has consented to, and whether an account deletion is still owed on this device.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

class PrivacyStore {
public:
    static constexpr const char* TermsVersion = "2026-10-08";
    static constexpr const char* MinorBand = "16-17";
    static constexpr const char* AdultBand = "adult";

    // Only this build's version of the terms counts.
    static bool Accepted();
    // "" until one is declared.
    static std::string AgeBand();
    static bool IsAdult() { return AgeBand() == AdultBand; }
    static void Accept(std::string_view age);
    static void Forget();

    // From the server's deleting the account until the device has been wiped.
    static bool DeletionPending();
    static void MarkDeletionPending();
    static void CompleteDeletion();
};

}  // namespace kvr
