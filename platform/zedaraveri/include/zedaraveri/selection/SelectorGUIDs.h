#pragma once

#include <zedaraveri/selection/Selector.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

namespace OrvantaEditor
{

// Selected assets of one kind by GUID (materials, properties, or runtimes of any asset), each once,
// in the order they were selected.
class SelectorGUIDs : public Selector
{
public:
	// type: TYPE_MATERIALS, TYPE_PROPERTIES or TYPE_RUNTIMES.
	explicit SelectorGUIDs(int type);

	// New selectors of these GUIDs (empty and repeated ones skipped); the caller owns each until it is applied.
	static SelectorGUIDs *createRuntimesSelector(const Orvanta::Vector<Orvanta::OGUID> &guids);
	static SelectorGUIDs *createMaterialsSelector(const Orvanta::Vector<Orvanta::OGUID> &guids);
	static SelectorGUIDs *createPropertiesSelector(const Orvanta::Vector<Orvanta::OGUID> &guids);

	int type() const override { return type_; }
	bool isEmpty() const override { return guids_.empty(); }
	Selector *clone() const override { return new SelectorGUIDs(*this); }
	bool equals(const Selector &other) const override;

	const Orvanta::Vector<Orvanta::OGUID> &getGUIDs() const { return guids_; }
	bool contains(const Orvanta::OGUID &guid) const { return guids_.contains(guid); }
	void extend(const Orvanta::OGUID &guid);
	bool exclude(const Orvanta::OGUID &guid);

private:
	static SelectorGUIDs *create(int type, const Orvanta::Vector<Orvanta::OGUID> &guids);

	int type_;
	Orvanta::Vector<Orvanta::OGUID> guids_;
};

} // namespace OrvantaEditor
