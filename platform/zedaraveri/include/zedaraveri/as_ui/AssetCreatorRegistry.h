#pragma once

#include <QtGlobal>

#include <functional>

namespace OrvantaEditor
{

class AssetCreateMenuContext;
class MenuBase;

// The process-wide list of "create" context-menu extenders of the asset browser. Each extender
// adds its entries to the menu model when a browser's context menu opens, in registration order.
// GUI thread only.
class AssetCreatorRegistry
{
public:
	using Extender = std::function<void(MenuBase *, AssetCreateMenuContext *)>;

	// Opaque; the null handle (default) names no extender.
	class Handle
	{
	public:
		Handle() = default;
		bool isNull() const { return id_ == 0; }
		friend bool operator==(Handle a, Handle b) { return a.id_ == b.id_; }
		friend bool operator!=(Handle a, Handle b) { return a.id_ != b.id_; }

	private:
		friend class AssetCreatorRegistry;
		explicit Handle(quint64 id) : id_(id) {}
		quint64 id_ = 0;
	};

	// An empty extender is refused (null handle).
	static Handle addAssetCreateMenuExtender(Extender extender);
	// False, and nothing changes, for a null, unknown or already removed handle.
	static bool removeAssetCreateMenuExtender(Handle handle);
	static int extenderCount();

	// Runs every extender on the menu, in registration order. An extender may add or remove
	// extenders; those take effect from the next fill.
	static void fillMenu(MenuBase *menu, AssetCreateMenuContext *context);
};

} // namespace OrvantaEditor
