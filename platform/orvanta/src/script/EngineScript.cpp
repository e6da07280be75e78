// The engine object's script calls: the editor's tools reach the script host through it.
#include "ScriptCalls.h"

#include <Orvanta/Engine.h>
#include <Orvanta/ScriptHost.h>

namespace Orvanta
{

Variable Engine::getFunctionID(const char *name, int num_args) const
{
	const int id = ScriptHost::findFunction(name, num_args);
	return id != 0 ? Variable(id) : Variable();
}

Variable Engine::runFunction(const char *name)
{
	return script::callByName(name, nullptr, 0);
}

Variable Engine::runFunction(const char *name, const Variable &a0)
{
	return script::callByName(name, &a0, 1);
}

Variable Engine::runFunction(const Variable &id)
{
	return script::callById(id.getInt(), nullptr, 0);
}

Variable Engine::runFunction(const Variable &id, const Variable &a0)
{
	return script::callById(id.getInt(), &a0, 1);
}

Variable Engine::runFunction(const Variable &id, const Variable &a0, const Variable &a1)
{
	const Variable args[] = {a0, a1};
	return script::callById(id.getInt(), args, 2);
}

Variable Engine::runFunction(const Variable &id, const Variable &a0, const Variable &a1, const Variable &a2,
	const Variable &a3)
{
	const Variable args[] = {a0, a1, a2, a3};
	return script::callById(id.getInt(), args, 4);
}

} // namespace Orvanta
