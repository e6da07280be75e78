#pragma once

namespace widgets
{

// What a treemap needs to know of its item type; specialised once per type, beside the type:
//   using Key = ...;            what names an item (selection in both directions)
//   using KeyHash = ...;        a hash functor of Key
//   static Key key(const Item &);
//   static QString text(const Item &);             the rectangle's text
//   static Orvanta::OGUID icon(const Item &);      whose thumbnail the rectangle shows
//   static QString path(const Item &);             only for the directory and extension groupings
template <class Item>
struct TreemapItemTraits;

} // namespace widgets
