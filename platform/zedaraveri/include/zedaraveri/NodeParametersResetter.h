#pragma once

#include <functional>
#include <vector>

// Node parameters that the editor changes only for display (a preview state, a time of day) are put
// back to their stored values while the world is saved, and the display values restored afterwards,
// so the file never keeps them.
class NodeParametersResetter
{
public:
	// Puts the stored value back and returns what restores the display value.
	using Reset = std::function<std::function<void()>()>;

	NodeParametersResetter();
	~NodeParametersResetter();
	NodeParametersResetter(const NodeParametersResetter &) = delete;
	NodeParametersResetter &operator=(const NodeParametersResetter &) = delete;

	// An identifier for removeParameter.
	int addParameter(Reset reset);
	void removeParameter(int id);

	void startBeforeWorldSaving();
	// Also after a failed save: the display values come back either way.
	void worldSaved();
	bool isSaving() const { return saving_; }

private:
	struct Parameter
	{
		int id;
		Reset reset;
	};

	std::vector<Parameter> parameters_;
	std::vector<std::function<void()>> restores_;
	int next_id_ = 1;
	bool saving_ = false;
};
