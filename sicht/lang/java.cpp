#include "java.h"

#include "texts.h"

std::optional<Program> parseJava(std::string_view, TextError *error)
{
    if (error)
        *error = {texts::say("Java", "Java wird noch nicht gelesen"), {}};
    return std::nullopt;
}
