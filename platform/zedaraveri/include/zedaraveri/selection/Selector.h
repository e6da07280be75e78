#pragma once

#include <functional>

namespace OrvantaEditor
{

// What the editor has selected: nodes of the world, or assets of one kind. The current selector is
// owned by Selection; changes made through the current selector raise Selection::changed.
class Selector
{
public:
	// The kinds, numbered as OrvantaEditor::SelectorType.
	enum Type
	{
		TYPE_NODES = 0,
		TYPE_MATERIALS = 1,
		TYPE_PROPERTIES = 2,
		TYPE_RUNTIMES = 3,
	};

	virtual ~Selector();

	virtual int type() const = 0;
	virtual bool isEmpty() const = 0;
	// A deep copy; the copy is not the current selection and reports its changes to nobody.
	virtual Selector *clone() const = 0;
	virtual bool equals(const Selector &other) const = 0;

protected:
	Selector() = default;
	Selector(const Selector &) {}
	Selector &operator=(const Selector &) { return *this; }

	// Subclasses call this after every change of their content.
	void modified() const;

private:
	friend class Selection;

	std::function<void()> on_modified_;
};

} // namespace OrvantaEditor
