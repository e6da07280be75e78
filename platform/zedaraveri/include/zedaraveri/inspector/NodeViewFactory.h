#pragma once

#include <functional>

class CustomUiRegistry;
class EditorLogic;
class NodeReferenceControls;

namespace nodes { class NodeIconProvider; }

// Makes the parameter views of nodes for the inspector. The flag is asked on every use, so a
// settings change takes effect without a restart.
class NodeViewFactory
{
public:
	NodeViewFactory(CustomUiRegistry *registry, EditorLogic *editorLogic, std::function<bool()> flag,
		nodes::NodeIconProvider *iconProvider, NodeReferenceControls *referenceControls);
	~NodeViewFactory();
	NodeViewFactory(const NodeViewFactory &) = delete;
	NodeViewFactory &operator=(const NodeViewFactory &) = delete;

	CustomUiRegistry *registry() const { return registry_; }
	nodes::NodeIconProvider *iconProvider() const { return icon_provider_; }
	// The editor option handed in at start-up; false when none was given.
	bool flag() const { return flag_ ? flag_() : false; }

private:
	CustomUiRegistry *registry_;
	EditorLogic *editor_logic_;
	std::function<bool()> flag_;
	nodes::NodeIconProvider *icon_provider_;
	NodeReferenceControls *reference_controls_;
};
