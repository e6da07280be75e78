#pragma once

#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Vector.h>

namespace core::utils
{

enum class VisitNodesMode
{
	// The nodes themselves and their children, recursively.
	CHILDREN = 0,
	// As CHILDREN, and the content of every node reference met, recursively.
	ALL = 1,
};

// Every node of the roots' hierarchies, each after its parent (depth first, children in order, a
// reference's content after its children), each once even when the roots overlap. Null roots are
// skipped. Iterative: a hierarchy may be deeper than the stack allows.
Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> getFlattenHierarchy(
	const Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> &roots, VisitNodesMode mode);

} // namespace core::utils
