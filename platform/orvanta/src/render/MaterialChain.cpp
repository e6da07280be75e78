#include "MaterialChain.h"

#include <Orvanta/ReadLimits.h>

#include <string>

namespace Orvanta
{

int readMaterialChain(const String &path, const std::function<void(const JsonValue &)> &link, String &error)
{
	error.clear();
	int read = 0;
	String current = path;
	while (!current.empty())
	{
		if (read == MAX_MATERIAL_DEPTH)
		{
			error = String::format("Material \"%s\": more than %d files in its parent chain (a loop?); the rest is "
								   "left out", path.get(), MAX_MATERIAL_DEPTH);
			break;
		}
		std::string bytes;
		JsonValue json;
		std::string reason;
		String unread;
		if (!ReadLimits::readFile(current.get(), ReadLimits::MATERIAL, bytes, &unread)
			|| !JsonValue::parse(bytes, json, reason) || !json.isObject())
		{
			const char *why = unread.empty() ? (reason.empty() ? "not a JSON object" : reason.c_str()) : unread.get();
			if (read == 0)
				error = String::format("Can't read material \"%s\": %s", path.get(), why);
			else
				error = String::format("Can't read material \"%s\", a parent of \"%s\": %s", current.get(), path.get(), why);
			break;
		}
		link(json);
		++read;
		const JsonValue *parent = json.member("parent");
		current = parent && parent->isString() ? String(parent->string()) : String();
	}
	return read;
}

} // namespace Orvanta
