#pragma once

#include "TempFolder.h"

#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>

#include <vector>

namespace OrvantaEditor
{
class SelectorNodes;
}

// A small world loaded into the engine for one test, unloaded after it:
// 1 "root" (dummy) with children 2 "rock" (mesh) and 3 "tree" (dummy); 4 "lamp" (dummy) alone.
class TestWorld
{
public:
	TestWorld();
	~TestWorld();

	bool loaded() const { return loaded_; }
	static Orvanta::Ptr<Orvanta::Node> node(int id);

private:
	TempFolder folder_;
	bool loaded_ = false;
};

// The IDs a node selector holds, for comparing.
std::vector<int> idsOf(const OrvantaEditor::SelectorNodes *selector);
