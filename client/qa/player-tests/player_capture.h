// What the two scripted players have in common: a window of a requested size and language, checked
// photographs and a report in a fresh folder, and an exit code of 0 or 4.
#pragma once

#include <optional>
#include <string>

#include "client/ui-toolkit/text/textos.h"
#include "platform/app/routine.h"
#include "platform/io/image.h"
#include "platform/scene/component.h"

namespace kvr {

class MatchDriver;

// A check that fails raises an error, which ends the run; the report is written all the same.
class PlayerCapture : public Component {
public:
    static constexpr int FailureExitCode = 4;

    // Checks the command line at once, so that a refusal comes before the game is launched and
    // changes nothing on the device. A refused run writes its report, asks to quit and answers
    // false.
    bool CheckSwitches();

    void Start() final;
    void OnQuit() final;
    void OnDestroy() final;

protected:
    // The tools word the same failures differently.
    struct Wording {
        std::string_view tag;
        std::string_view driverAbsent;
        std::string_view blankFrame;
        std::string_view emptyPng;
        std::string_view reportFailure;  // goes before the reason
        std::string_view reportExists;
    };

    explicit PlayerCapture(const Wording& wording);

    virtual void CheckArguments() = 0;
    virtual void SetUp() = 0;  // after the driver is found, before the window has settled
    virtual Routine Play() = 0;
    virtual std::string Report() const = 0;
    virtual void Restore();  // may be called again

    bool OutputIsAbsolute() const;
    bool LanguageIsKnown() const;
    bool ViewportIsValid() const;
    static bool SuffixHasValidLength();
    static bool SuffixHasValidCharacters();

    std::string ReportPath() const;
    std::string ShotPath(std::string_view shot) const;

    // Gives the screen time to settle first.
    static Routine SettleAndPhotograph(Image& picture);
    // Refuses a picture of another size, or without content. Returns the size of the file.
    int SavePicture(const Image& picture, const std::string& path) const;

    static constexpr std::string_view CaptureMethod =
        "Screen capture taken in the actual development player";

    static bool CommandDeckFontsLoaded();

    const std::string output;
    const std::string language;
    const ImageSize viewport;
    Handle<MatchDriver> driver;
    bool failed = false;

private:
    Routine Run();
    void Finish();

    Wording wording;
    std::optional<Textos::Idioma> previousLanguage;
    bool finished = false;
    RoutineGroup routines;
};

}  // namespace kvr
