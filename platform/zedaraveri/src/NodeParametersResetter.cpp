#include <zedaraveri/NodeParametersResetter.h>

#include <Orvanta/Trace.h>

#include <algorithm>

NodeParametersResetter::NodeParametersResetter()
{
	Orvanta::Trace::record("created NodeParametersResetter");
}

NodeParametersResetter::~NodeParametersResetter()
{
	// A save still open when the editor goes: the display values come back before the nodes go.
	worldSaved();
	Orvanta::Trace::record("destroyed NodeParametersResetter");
}

int NodeParametersResetter::addParameter(Reset reset)
{
	const int id = next_id_++;
	parameters_.push_back({id, std::move(reset)});
	return id;
}

void NodeParametersResetter::removeParameter(int id)
{
	parameters_.erase(std::remove_if(parameters_.begin(), parameters_.end(),
						  [id](const Parameter &parameter) { return parameter.id == id; }),
		parameters_.end());
}

void NodeParametersResetter::startBeforeWorldSaving()
{
	// A second start without an end would reset values that are already reset, and lose the display ones.
	if (saving_)
		return;
	saving_ = true;
	for (const Parameter &parameter : parameters_)
		if (parameter.reset)
			if (std::function<void()> restore = parameter.reset())
				restores_.push_back(std::move(restore));
}

void NodeParametersResetter::worldSaved()
{
	if (!saving_)
		return;
	saving_ = false;
	std::vector<std::function<void()>> restores;
	restores.swap(restores_);
	// Last reset, first restored: parameters that share a node come back in order.
	for (auto it = restores.rbegin(); it != restores.rend(); ++it)
		(*it)();
}
