#include <zedaraveri/inspector/CustomUiRegistry.h>

CustomUiRegistry::CustomUiRegistry(QObject *parent)
	: QObject(parent)
{
}

CustomUiRegistry::~CustomUiRegistry() = default;

void CustomUiRegistry::initFactory(EditorLogic *editorLogic, SplinesControls *splinesControls,
	ViewportManager *viewportManager, nodes::NodeIconProvider *iconProvider)
{
	editor_logic_ = editorLogic;
	splines_controls_ = splinesControls;
	viewport_manager_ = viewportManager;
	icon_provider_ = iconProvider;
}
