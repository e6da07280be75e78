#pragma once

#include <zedaraveri/as/Collection.h>

#include <Orvanta/HashMap.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QByteArray>

namespace as_deps
{

// Rewrites references as the dependency walk finds them: "guid://" and exactly 40 hexadecimal
// digits (any case; a 41st digit makes it no reference). A reference whose GUID is a key of the
// map is rewritten to name the value, in lower case; nothing else of the bytes changes.
class ReferenceRewriter
{
public:
	ReferenceRewriter() = default;
	// old GUID -> new GUID; pairs with an empty GUID on either side are left out.
	explicit ReferenceRewriter(const Orvanta::HashMap<Orvanta::OGUID, Orvanta::OGUID> &replacements);

	bool isEmpty() const { return map_.empty(); }
	bool rewrites(const Orvanta::OGUID &guid) const { return map_.contains(guid); }
	// Whether one of the GUIDs would be rewritten.
	bool rewritesAny(const Orvanta::Vector<Orvanta::OGUID> &guids) const;

	// The number of references rewritten in place.
	int rewrite(QByteArray *bytes) const;
	// The same in every text value of the collection, however deep (names stay).
	int rewrite(as::Collection *params) const;

private:
	// The new GUID's 40 digits, ready to copy over the old ones.
	Orvanta::HashMap<Orvanta::OGUID, QByteArray> map_;
};

} // namespace as_deps
