#include <zedaraveri/inspector/NodeViewFactory.h>

NodeViewFactory::NodeViewFactory(CustomUiRegistry *registry, EditorLogic *editorLogic, std::function<bool()> flag,
	nodes::NodeIconProvider *iconProvider, NodeReferenceControls *referenceControls)
	: registry_(registry)
	, editor_logic_(editorLogic)
	, flag_(std::move(flag))
	, icon_provider_(iconProvider)
	, reference_controls_(referenceControls)
{
}

NodeViewFactory::~NodeViewFactory() = default;
