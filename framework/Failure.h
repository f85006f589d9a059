#pragma once

#include <string>

namespace OrvaneLib {

enum class FailureKind {
    Argument,          // an argument is missing or out of range
    InvalidOperation,  // the inputs leave nothing to do
    FileNotFound,
    Format,  // a text does not have the expected form
    IO,      // the file system refused
};

// Why a framework operation gave no value.
struct Failure {
    FailureKind kind = FailureKind::InvalidOperation;
    std::string message;
    // What it is about: the argument's name, the missing file's path, the inner parse failure, or the
    // system's error text.
    std::string detail;
};

}  // namespace OrvaneLib
