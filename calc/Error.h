// The one error class of the program: a failure carrying a Croatian message,
// raised by input reading and by the Word export, shown by the command that
// started the work.
#pragma once

#include <stdexcept>
#include <string>

class EError : public std::runtime_error {
public:
    explicit EError(const std::string& Message) : std::runtime_error(Message) {}
};
