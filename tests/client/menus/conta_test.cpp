#include "contract/conta.h"

#include <cstring>

#include "base/text.h"
#include "client/core/stores/avatar_file_picker.h"
#include "client/core/stores/conta_local_store.h"
#include "client/core/stores/privacy_store.h"
#include "client/core/stores/progression_system.h"
#include "client/menus/conta_ui.h"
#include "client/menus/initials.h"
#include "platform/io/files.h"
#include "platform/render/texture.h"
#include "tests/client/harness/fake_programs.h"
#include "tests/client/menus/menu_test.h"

namespace kvr {
namespace {

using namespace testing;

class AccountScreen : public test::MenuTest {
protected:
    AccountScreen() {
        programs.Install("zenity", "exec /bin/sleep 600");  // the tests answer in its place
        ContaLocalStore::Renomear("Ferro Velho");
        screen.Abrir();
    }

    void TypeCodename(std::string_view codename) {
        Click("account-clear");
        Click("conta.codinome");
        Type(codename);
    }

    void Choose(ByteView file) {
        const std::string path = dataFolder / "picture.png";
        WriteFileAtomically(path, file);
        Click("account-avatar-choose");
        AvatarFilePicker::ConcluirEscolhido(path);
        Step();
    }

    test::FakePrograms programs;
    ContaUI screen;
    const std::vector<bool>& backs = ShowChoices([this] { return screen.Desenhar(); });
};

TEST_F(AccountScreen, OnlyANewValidCodenameIsSavedAndItIsReportedOnce) {
    Step();
    EXPECT_FALSE(IsEnabled("account-save"));
    const std::pair<const char*, const char*> refused[] = {
        {"ab", "Use pelo menos 3"}, {"Ferro!", "Remova símbolos"}, {" Ferro  Velho ", "3–18"}};
    for (const auto& [codename, message] : refused) {
        TypeCodename(codename);
        EXPECT_FALSE(IsEnabled("account-save")) << codename;
        EXPECT_TRUE(Shows(message)) << codename;
    }

    TypeCodename(" Órbita  do Sul 123456");
    Click("account-save");
    EXPECT_EQ(ContaLocalStore::Atual().Codinome, "Órbita do Sul 12");
    EXPECT_TRUE(Shows("Codinome salvo."));
    EXPECT_TRUE(screen.ConsumirCodinomeSalvo());
    EXPECT_FALSE(screen.ConsumirCodinomeSalvo());
    ExpectFitsEveryWindow("account-saved");

    Click("account-clear");
    EXPECT_FALSE(Shows("Codinome salvo."));
    EXPECT_FALSE(IsEnabled("account-clear"));
}

TEST_F(AccountScreen, ABadAvatarGetsItsMessageAndLeavesTheOldOne) {
    Step();
    EXPECT_FALSE(Has("account-avatar-remove"));
    Choose(EncodePng(Image(64, 64)));
    EXPECT_TRUE(InSight("Avatar salvo"));

    Choose(AsBytes("not a picture, whatever its name"));
    EXPECT_TRUE(InSight("PNG ou JPEG válido"));
    Choose(EncodePng(Image(16, 16)));
    EXPECT_TRUE(InSight("entre 32 e 2048 px"));
    ExpectFitsEveryWindow("account-bad-avatar");
    for (const auto& [code, message] :
         {std::pair("too_large", "de até 5 MB."), std::pair("read_failed", "abrir o seletor")}) {
        Click("account-avatar-choose");
        EXPECT_TRUE(Shows("Aguardando a escolha"));
        EXPECT_FALSE(IsEnabled("account-avatar-choose") || IsEnabled("account-avatar-remove"));
        AvatarFilePicker::ConcluirFalha(code);
        Step();
        EXPECT_TRUE(InSight(message)) << code;
    }
    ASSERT_TRUE(AvatarLocalStore::TemAvatar());
    EXPECT_EQ(AvatarLocalStore::Textura()->Width(), 64);

    Click("account-avatar-remove");
    EXPECT_TRUE(Shows("Avatar removido."));
    EXPECT_FALSE(AvatarLocalStore::TemAvatar());
}

// The identity column scrolls over 500 units without an avatar; only the thin column of a window
// narrower than 16:9 grows to hold a note that wraps there.
TEST_F(AccountScreen, TheIdentityColumnGrowsForItsNoteOnlyInANarrowWindow) {
    // In units: the record holds pixels.
    const auto columnHeight = [] {
        const float scale = ConfiguracoesJogo::FatorInterface() * Screen::Height() / 941;
        for (const gui::ControlRecord& control : gui::LastFrame().controls) {
            if (control.id.name == "account-identity") return control.content.height / scale;
        }
        return 0.0f;
    };
    ConfiguracoesJogo::InMemory().Interface = TamanhoDaInterface::Ampliada;
    Step();
    Choose(EncodePng(Image(16, 16)));
    for (const auto& [width, height] : {std::pair(1280, 720), {1920, 1080}, {2560, 1080}}) {
        Screen::SetResolution(width, height);
        Step();
        EXPECT_NEAR(columnHeight(), 500, 0.01f) << width << "x" << height;
    }
    Screen::SetResolution(960, 720);
    Step();
    EXPECT_GT(columnHeight(), 500);
    Wheel(RectOf("account-identity").Center(), -20);
    EXPECT_TRUE(test::ShownWhole("Use imagem entre 32 e 2048 px, com até 4 MP."));
}

TEST_F(AccountScreen, ItShowsTheRecordAndLeadsToPrivacy) {
    ContaLocalStore::Renomear(std::string(18, 'W'));
    ProgressionSystem::ApplyServerSnapshot(
        api::Progression{.accountLevel = 12, .matchesPlayed = 1340, .totalWins = 702});
    Step();
    EXPECT_THAT(Labels(), IsSupersetOf({"12", "702", "1340"}));
    EXPECT_TRUE(Shows("perfil social está desativado"));
    PrivacyStore::Accept(PrivacyStore::AdultBand);
    ExpectFitsEveryWindow("account");
    EXPECT_TRUE(Shows("outros jogadores verão"));

    Click("account-privacy");
    EXPECT_TRUE(screen.AbrirPrivacidade);
    EXPECT_THAT(backs, IsEmpty());
    Click("account-back");
    EXPECT_THAT(backs, SizeIs(1));
}

// The identity column of a narrow window wraps the avatar's note onto more lines, and grows to hold
// it: as it opens it fits or scrolls by at least a line, and scrolled to its end the note is whole.
// The note before any choice, after a refused picture and after one refused while another is kept.
TEST_F(AccountScreen, TheAvatarNoteIsWholeInANarrowColumn) {
    const auto note = [] {
        const std::vector<std::string> labels = Labels();
        const auto found = std::ranges::find_if(
            labels, [](const std::string& text) { return Contains(text, "2048 px"); });
        return found == labels.end() ? std::string() : *found;
    };
    const auto expectWhole = [&] {
        test::ForEachNarrowSetting([&] {
            Wheel(RectOf("account-identity").Center(), 30);
            EXPECT_THAT(test::CutByASliver("account-identity"), IsEmpty());
            Wheel(RectOf("account-identity").Center(), -30);
            ASSERT_FALSE(note().empty());
            EXPECT_TRUE(test::ShownWhole(note())) << note();
        });
    };
    Step();
    expectWhole();
    Choose(EncodePng(Image(16, 16)));
    expectWhole();
    Choose(EncodePng(Image(64, 64)));
    Choose(EncodePng(Image(16, 16)));
    ASSERT_TRUE(AvatarLocalStore::TemAvatar());
    expectWhole();
}

// A long codename shrinks in the column that a narrow window leaves rather than lose the end of a
// word; only whole words may give way to the ellipsis. A 16:9 window keeps even the widest at its
// full size, elided as it always was.
TEST_F(AccountScreen, ALongCodenameKeepsItsWordsInNarrowWindowsAndItsSizeInWideOnes) {
    const auto shown = [](std::string_view codename) -> const gui::LabelRecord* {
        for (const gui::LabelRecord& label : gui::LastFrame().labels) {
            if (label.tooltip == codename) return &label;
        }
        return nullptr;
    };
    for (const std::string codename :
         {"Órbita do Sul 12", "Guardião Noturno", "Mestre de Obras 99", "Soldador Mestre 7"}) {
        ContaLocalStore::Renomear(codename);
        test::ForEachNarrowSetting([&] {
            Step();
            const gui::LabelRecord* label = shown(codename);
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(label->cut);
            if (label->text == codename) return;
            // What stands before the ellipsis ends a word of the codename.
            const std::string_view kept(label->text.data(), label->text.size() - strlen("…"));
            EXPECT_TRUE(label->text.ends_with("…") && codename.starts_with(kept) &&
                        (kept.ends_with(' ') || codename[kept.size()] == ' '))
                << label->text;
        });
    }

    const std::string widest(ContaRules::CodinomeMaximo, 'W');
    ContaLocalStore::Renomear(widest);
    for (const test::WindowShape window : {test::WindowShape{1280, 720}, {2560, 1080}}) {
        Screen::SetResolution(window.width, window.height);
        for (const TamanhoDaInterface size :
             {TamanhoDaInterface::Compacta, TamanhoDaInterface::Padrao,
              TamanhoDaInterface::Ampliada}) {
            ConfiguracoesJogo::InMemory().Interface = size;
            Step();
            ASSERT_NE(shown(widest), nullptr);
            EXPECT_EQ(shown(widest)->size, 32) << window.width << "x" << window.height;
        }
    }
}

// Each column's hint stands 54 units below its title's top at 16:9 and wider, in two lines whole
// and clear of what follows at 108.
TEST_F(AccountScreen, TheHeadingsHintsStandWhereTheLayoutPutsThemInWideWindows) {
    const auto label = [](std::string_view text) -> const gui::LabelRecord* {
        for (const gui::LabelRecord& record : gui::LastFrame().labels) {
            if (record.text == text || record.tooltip == text) return &record;
        }
        return nullptr;
    };
    test::ForEachWideSetting([&] {
        Step();
        const float scale = ConfiguracoesJogo::FatorInterface() * Screen::Height() / 941;
        for (const auto& [title, hint] :
             {std::pair(Textos::T("conta.local"),
                        L("Conta convidada com progressão salva no servidor. Avatar somente neste "
                          "aparelho.",
                          "Guest account with server-saved progress. Avatar stored only on this "
                          "device.")),
              {Textos::T("conta.codinome"),
               L("Seu nome neste aparelho. O perfil social está desativado.",
                 "Your name on this device. The social profile is disabled.")}}) {
            SCOPED_TRACE(hint);
            const gui::LabelRecord* heading = label(title);
            const gui::LabelRecord* shown = label(hint);
            ASSERT_TRUE(heading && shown);
            EXPECT_NEAR(shown->rect.y - heading->rect.y, 54 * scale, 0.5f);
            EXPECT_FALSE(shown->cut);
            EXPECT_LE(shown->ink.Bottom(), heading->rect.y + 108 * scale + 0.5f);
        }
    });
}

// A column that holds more than it shows has a bar, in a narrow window and in a wide one that an
// enlarged interface leaves short, and one that does not fit cuts a button by more than a sliver;
// the privacy button comes into sight by it.
TEST_F(AccountScreen, AColumnThatScrollsShowsABar) {
    const auto overflows = [](std::string_view view) {
        const gui::ControlRecord* column = gui::LastFrame().Find(view);
        return column && column->content.height > column->rect.height + 2;
    };
    Step();
    Choose(EncodePng(Image(64, 64)));
    ASSERT_TRUE(AvatarLocalStore::TemAvatar());
    for (const bool withAvatar : {true, false}) {
        if (!withAvatar) Click("account-avatar-remove");
        test::ForEachNarrowSetting([&] {
            Step();
            for (const auto& [view, bar] : {std::pair("account-identity", "account-identity-bar"),
                                            {"account-editing", "account-editing-bar"}}) {
                EXPECT_EQ(gui::LastFrame().Find(bar) != nullptr, overflows(view)) << view;
                EXPECT_THAT(test::CutByASliver(view), IsEmpty()) << view;
            }
            if (gui::LastFrame().Find("account-editing-bar")) {
                Wheel(RectOf("account-editing").Center(), -30);
                EXPECT_TRUE(test::ShownWhole(
                    L("PRIVACIDADE E EXCLUIR CONTA", "PRIVACY AND DELETE ACCOUNT")));
                Wheel(RectOf("account-editing").Center(), 30);
            }
        });
    }
    // A press at the foot of the bar brings the foot of the column into sight.
    Screen::SetResolution(960, 720);
    ConfiguracoesJogo::InMemory().Interface = TamanhoDaInterface::Ampliada;
    Step();
    const Rect bar = RectOf("account-editing-bar");
    ClickAt({bar.Center().x, bar.Bottom() - 2});
    Step();
    EXPECT_TRUE(test::ShownWhole(L("PRIVACIDADE E EXCLUIR CONTA", "PRIVACY AND DELETE ACCOUNT")));

    // The compact size leaves the editing column room for all it holds.
    Screen::SetResolution(960, 720);
    ConfiguracoesJogo::InMemory().Interface = TamanhoDaInterface::Compacta;
    Step();
    EXPECT_FALSE(overflows("account-editing"));

    for (const test::WindowShape window : {test::WindowShape{1280, 720}, {2560, 1080}}) {
        Screen::SetResolution(window.width, window.height);
        ConfiguracoesJogo::InMemory().Interface = TamanhoDaInterface::Ampliada;
        Step();
        ASSERT_TRUE(overflows("account-editing"));
        for (const auto& [view, bar] : {std::pair("account-identity", "account-identity-bar"),
                                        {"account-editing", "account-editing-bar"}}) {
            EXPECT_EQ(gui::LastFrame().Find(bar) != nullptr, overflows(view)) << view;
        }
    }
}

// In the thin column of a narrow window the caption of the choose button makes room for the
// picture's glyph beside it rather than stand centred beneath it.
TEST_F(AccountScreen, TheChooseButtonsCaptionLeavesRoomForItsGlyph) {
    test::ForEachNarrowSetting([&] {
        Step();
        const float scale = ConfiguracoesJogo::FatorInterface() * Screen::Height() / 941;
        const Rect button = RectOf("account-avatar-choose");
        const auto caption =
            std::ranges::find_if(gui::LastFrame().labels, [](const gui::LabelRecord& label) {
                return label.text == L("ESCOLHER IMAGEM", "CHOOSE IMAGE");
            });
        ASSERT_NE(caption, gui::LastFrame().labels.end());
        EXPECT_GE(caption->rect.x - button.x, 42 * scale);
        EXPECT_FALSE(caption->cut);
    });
}

TEST(Initials, TakeWholeCharactersOfTheFirstAndLastWords) {
    const std::array<const char*, 3> cases[] = {
        // codename, own, a contact's
        {"ferro", "FE", "F"},
        {"x", "X", "X"},
        {" órbita  do sul ", "ÓS", "ÓS"},
        {"kvr-a1_b2", "KB", "K"},
        {"e\u0301co 😀", "E\u0301😀", "E\u0301😀"},
        {"-_-", "KVR", "-"},
        {" \t", "KVR", "?"},
    };
    for (const auto& [codename, own, contact] : cases) {
        EXPECT_EQ(AccountInitials(codename), own);
        EXPECT_EQ(ContactInitials(codename), contact);
    }
}

}  // namespace
}  // namespace kvr
