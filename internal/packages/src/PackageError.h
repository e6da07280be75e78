#pragma once

#include <stdexcept>
#include <string>

// A failure inside one archive operation. Its text ends with a newline and leads the operation's
// summary line in the log; it never leaves PackageImpl.
class PackageError : public std::runtime_error
{
public:
	explicit PackageError(const std::string &message)
		: std::runtime_error(message)
	{
	}
};

// The text a failed operation logs before its summary line; anything but a PackageError is a failed
// allocation (std::bad_alloc, std::length_error), which is a read or write error like any other.
inline const char *package_failure_text(const std::exception &error)
{
	return dynamic_cast<const PackageError *>(&error) ? error.what() : "PackageImpl: out of memory\n";
}
