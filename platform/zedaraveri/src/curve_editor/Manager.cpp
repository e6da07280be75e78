#include <zedaraveri/curve_editor/Manager.h>

#include <Orvanta/Trace.h>

namespace CurveEditor
{

Manager::Manager(EditorLogic *logic, QObject *parent)
	: QObject(parent)
	, logic_(logic)
{
	Orvanta::Trace::record("created CurveEditor::Manager");
	qRegisterMetaType<Owner>("CurveEditor::Manager::Owner");
}

Manager::~Manager()
{
	Orvanta::Trace::record("destroyed CurveEditor::Manager");
}

void Manager::init(sh::ShortcutManager *shortcutManager)
{
	shortcut_manager_ = shortcutManager;
}

void Manager::open(const Owner &owner)
{
	if (open_.contains(owner))
		return;
	open_.append(owner);
	emit opened(owner);
}

void Manager::close(const Owner &owner)
{
	if (open_.removeAll(owner) > 0)
		emit closed(owner);
}

void Manager::removedNode(int id)
{
	close(Owner::ofNode(id));
}

void Manager::removedMaterial(const Orvanta::OGUID &guid)
{
	close(Owner::ofMaterial(guid));
}

void Manager::removedProperty(const Orvanta::OGUID &guid)
{
	close(Owner::ofProperty(guid));
}

} // namespace CurveEditor
