// The desktop's dialog for choosing a picture. It is another process, so the frames go on.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace kvr {

class ImageDialog {
public:
    enum class Outcome { Chosen, Cancelled, Failed };

    struct Answer {
        Outcome outcome = Outcome::Failed;
        std::string path;
    };

    // Null when the desktop has no program for it.
    static std::unique_ptr<ImageDialog> Open(const std::string& title);

    ImageDialog(const ImageDialog&) = delete;
    ImageDialog& operator=(const ImageDialog&) = delete;
    // Closes a dialog that is still showing.
    ~ImageDialog();

    // Never blocks. Nothing while the player is still choosing.
    std::optional<Answer> Poll();

private:
    ImageDialog(int process, int output) : process(process), output(output) {}

    int process;
    int output;  // the reading end of the process's standard output
    std::string printed;
    std::optional<Answer> answer;
};

}  // namespace kvr
