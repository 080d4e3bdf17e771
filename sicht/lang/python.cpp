#include "python.h"

#include "texts.h"

std::optional<Program> parsePython(std::string_view, TextError *error)
{
    if (error)
        *error = {texts::say("Python", "Python wird noch nicht gelesen"), {}};
    return std::nullopt;
}
