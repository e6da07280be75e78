#pragma once

#include <cstdint>

namespace pkg::addon
{

// What a notification says about a delete or an unlink (NotifyWidget type 1 success, 2 partial, 3
// failure). The details are the manager's log lines, which the console shows. The texts are
// untranslated; the presenter translates them when it shows them.
struct ResultNotice
{
	int type;
	const char *title;
	const char *text;
};

// The manager's result of a delete: 0 failed, 1 partly done, 2 done.
ResultNotice delete_notice(int32_t result);
ResultNotice unlink_notice(bool unlinked);

} // namespace pkg::addon
