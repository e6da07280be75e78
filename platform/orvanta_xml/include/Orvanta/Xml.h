#pragma once

#include <Orvanta/Ptr.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Orvanta
{

// An XML element with its arguments (attributes), text and children, in document order. A load and
// a save keep the order of arguments and children, the comments, processing instructions and the
// document type; text that is only white space is layout and is not kept in an element that holds
// other elements, but is the text of one that does not. Strings are UTF-8.
class Xml
{
public:
	static Ptr<Xml> create(const char *name = "");
	~Xml();
	Xml(const Xml &) = delete;
	Xml &operator=(const Xml &) = delete;

	// Replaces this element by the root element of the file. A file that cannot be read or is not
	// well-formed, or that refers to an entity the reader cannot resolve (an external one), leaves
	// the element as it was and gives false (with one log line unless quiet).
	bool load(const char *path, bool quiet = false);
	// Writes this element as the root of a document, each level indented by `indent`, through a
	// temporary file renamed over the old one. False (with one log line unless quiet) on failure.
	bool save(const char *path, bool quiet = false, const char *indent = "\t") const;

	const char *getName() const { return name_.c_str(); }
	Xml *getParent() const { return parent_; }

	int getNumArgs() const { return int(args_.size()); }
	const char *getArgName(int num) const;
	const char *getArgValue(int num) const;
	// The index of the argument, or -1.
	int findArg(const char *name) const;
	// Sets an argument, appending it when it is new.
	void setArg(const char *name, const char *value);

	// The element's text (its text pieces joined); "" when it has none.
	const char *getData() const;
	// Replaces the element's text; children and comments stay.
	void setData(const char *data);

	int getNumChildren() const { return int(children_.size()); }
	// Null when out of range.
	Xml *getChild(int num) const;
	// The first child element with that name, or null.
	Xml *getChild(const char *name) const;
	// The index of the first child element with that name, or -1.
	int findChild(const char *name) const;
	// Appends a child element. args, when given, are its arguments as written in a tag:
	// name="value" pairs. Null when they do not read as arguments.
	Xml *addChild(const char *name, const char *args = nullptr);
	// Removes and destroys a child element; false when it is not one of this element's.
	bool removeChild(Xml *child);

	// What an element holds, in document order.
	struct Item
	{
		enum Kind
		{
			ELEMENT,
			TEXT,
			COMMENT,
			// text: the target, data: the rest.
			PROCESSING_INSTRUCTION,
			// Before the root only; text: the whole declaration as written.
			DOCUMENT_TYPE,
		};
		Kind kind;
		std::unique_ptr<Xml> element;
		std::string text;
		std::string data = {};
	};

private:
	explicit Xml(std::string name);
	friend class XmlReader;
	friend class XmlWriter;

	std::string name_;
	Xml *parent_ = nullptr;
	std::vector<std::pair<std::string, std::string>> args_;
	std::vector<Item> content_;
	// The child elements of content_, in the same order, for indexed access.
	std::vector<Xml *> children_;
	mutable std::string data_;
	// Of the root only: what stands around it (no elements, no text) and whether the file began with
	// an XML declaration.
	std::vector<Item> leading_items_;
	std::vector<Item> trailing_items_;
	bool declaration_ = false;
};

} // namespace Orvanta
