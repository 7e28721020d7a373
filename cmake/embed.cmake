# Writes OUTPUT, a source file whose FUNCTION returns the names and texts of FILES.

set(rows "")
foreach(path IN LISTS FILES)
    get_filename_component(name ${path} NAME)
    file(READ ${path} text)
    string(APPEND rows "{\"${name}\", R\"embedded(${text})embedded\"sv},\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"base/embedded_file.h\"
namespace kvr {
std::span<const EmbeddedFile> ${FUNCTION}() {
using namespace std::string_view_literals;
static constexpr EmbeddedFile files[] = {
${rows}};
return files;
}
}
")
