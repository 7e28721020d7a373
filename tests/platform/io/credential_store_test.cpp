/*
 * Runs the same writes, reads and deletes against CredentialStore twice, with and without a
 * keyring, and then looks at what lies in the credentials folder. The base fixture holds the
 * shared sequence, and the derived one first starts a message bus and a keyring daemon for it. The
 * keyring test then locks the keyring and drops the bus address, in that order, to see that stored
 * secrets raise errors.
 */
#include "platform/io/credential_store.h"

#include <filesystem>

#include <fmt/core.h>

#include "base/error.h"
#include "base/text.h"
#include "platform/io/files.h"
#include "tests/harness/app_test.h"

namespace kvr {
namespace {

namespace fs = std::filesystem;

class CredentialStoreTest : public test::AppTest {
protected:
    // A key that was never written reads as an empty string, and a second write replaces the
    // first. The key with "../" in it must work as a plain name, and deleting it must leave
    // "token" alone.
    static void ExpectKeepsSecretsByKey() {
        CredentialStore::Probe();
        EXPECT_EQ(CredentialStore::Read("token"), "");
        CredentialStore::Write("token", "old");
        CredentialStore::Write("token", "s3cret");
        CredentialStore::Write("../other", "second");
        CredentialStore::Delete("../other");
        EXPECT_EQ(CredentialStore::Read("token"), "s3cret");
        EXPECT_EQ(CredentialStore::Read("../other"), "");
    }
};

TEST_F(CredentialStoreTest, WithoutAKeyringSecretsLieInPrivateFiles) {
    ExpectKeepsSecretsByKey();
    // The comparison is exact, so one extra bit for group or others fails it.
    EXPECT_EQ(fs::status(dataFolder / "credentials").permissions(), fs::perms::owner_all);
    for (const auto& file : fs::directory_iterator(dataFolder / "credentials")) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

// A real keyring on a message bus of its own, all inside the test's folder.
class KeyringTest : public CredentialStoreTest {
protected:
    // The address goes into the environment first, because the shell commands and the store in
    // this process both find the bus through it. The bus must run before the daemon, which offers
    // its secrets service there.
    KeyringTest() {
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + dataFolder / "bus").c_str(), 1);
        Shell("dbus-daemon --session --address=$DBUS_SESSION_BUS_ADDRESS --fork --print-pid >pid");
        Shell("printf password | gnome-keyring-daemon --unlock --components=secrets >/dev/null");
        Shell("gnome-keyring-daemon --start --components=secrets >/dev/null");
    }

    // The keyring ends with its bus.
    ~KeyringTest() override { Shell("kill $(cat pid)"); }

    // Home and runtime folders point into the test's folder, so the daemons keep their files
    // there, and without a display no prompt can open. The steps are joined by &&, so a failed one
    // skips the command and gives a non-zero status.
    void Shell(std::string_view command) const {
        const std::string script = fmt::format(
            "cd '{}' && export HOME=$PWD XDG_DATA_HOME=$PWD XDG_RUNTIME_DIR=$PWD && "
            "unset DISPLAY WAYLAND_DISPLAY && exec 2>/dev/null && {}",
            dataFolder.Path(), command);
        EXPECT_EQ(std::system(script.c_str()), 0) << command;
    }
};

TEST_F(KeyringTest, KeepsSecretsOutOfFilesAndFailsRatherThanForgets) {
    ExpectKeepsSecretsByKey();
    // The folder must exist even when the keyring holds the secrets, or the iterator itself
    // throws.
    for (const auto& file : fs::directory_iterator(dataFolder / "credentials")) {
        EXPECT_FALSE(Contains(AsText(ReadFile(file.path()).value()), "s3cret"));
    }

    Shell(
        "dbus-send --session --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets "
        "org.freedesktop.Secret.Service.Lock "
        "array:objpath:/org/freedesktop/secrets/collection/login >/dev/null");
    // An empty string here would look like a secret that was never stored, so a locked keyring has
    // to throw.
    EXPECT_THROW(CredentialStore::Read("token"), IoError);

    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_THROW(CredentialStore::Read("token"), IoError);
    EXPECT_THROW(CredentialStore::Probe(), IoError);
}

}  // namespace
}  // namespace kvr
