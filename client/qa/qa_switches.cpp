/*
 * Compares the process's arguments with switch names whole and letter for letter, so a switch that
 * merely begins like another does not answer for it.
 */
#include "client/qa/qa_switches.h"

#include <algorithm>

#include "platform/app/process.h"

namespace kvr {

bool IsQaProduct() {
    return Process::Facts().productName == QaProductName;
}

bool HasSwitch(std::string_view name) {
    return std::ranges::count(Process::Arguments(), name) > 0;
}

std::optional<std::string> ArgumentAfter(std::string_view name) {
    const std::vector<std::string>& arguments = Process::Arguments();
    const auto found = std::ranges::find(arguments, name);
    // The distance to the end is 0 for an absent switch and 1 for the last argument; from 2 up,
    // found[1] exists.
    if (arguments.end() - found < 2) return std::nullopt;
    return found[1];
}

std::optional<std::string> Arg(std::string_view key) {
    for (const std::string& argument : Process::Arguments()) {
        if (argument == key) return "";
        // The argument is longer than the key here, since an equal one has returned above. With
        // the key "-a", "-ab=1" is passed over because 'b' is not '='.
        if (argument.starts_with(key) && argument[key.size()] == '=')
            return argument.substr(key.size() + 1);
    }
    return std::nullopt;
}

std::optional<TamanhoDaInterface> InterfaceSizeNamed(std::string_view name) {
    if (name == "compacta") return TamanhoDaInterface::Compacta;
    if (name == "padrao") return TamanhoDaInterface::Padrao;
    if (name == "ampliada") return TamanhoDaInterface::Ampliada;
    return std::nullopt;
}

}  // namespace kvr
