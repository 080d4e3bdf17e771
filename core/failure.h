#pragma once

// A failure with a message of its own. The message is a sized string, so a
// text holding a NUL character reaches the error report whole; what() would
// end at the NUL. No Qt in here: the arithmetic throws these too.

#include <exception>
#include <string>
#include <utility>

class Failure : public std::exception
{
public:
    explicit Failure(std::string message)
        : m_message(std::move(message))
    {
    }

    const std::string &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};
