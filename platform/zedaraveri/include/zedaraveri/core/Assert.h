#pragma once

namespace core
{

// Logs the line  SOFT ASSERT: "<expression>" in file <file>, line <line>  as an engine error.
void printAssertMessage(const char *expression, const char *file, int line);

} // namespace core

// When cond is false: logs it, then runs action (e.g. "return", "return false", "break") and goes on.
#define ZV_SOFT_ASSERT(cond, action) \
	if (cond) \
	{ \
	} \
	else \
	{ \
		::core::printAssertMessage(#cond, __FILE__, __LINE__); \
		action; \
	} \
	do \
	{ \
	} while (0)
