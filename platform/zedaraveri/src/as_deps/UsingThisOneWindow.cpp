#include <zedaraveri/as_deps/UsingThisOneWindow.h>

#include <zedaraveri/as_deps/DependencyTreeModel.h>

namespace as_deps
{

UsingThisOneWindow::UsingThisOneWindow(std::unique_ptr<UsingThisOneData> data, QWidget *parent)
	: DependencyWindow(tr("Assets Using This One"), parent), data_(data ? std::move(data) : std::make_unique<UsingThisOneData>())
{
	model()->showUsers(*data_);
	showAnswer();
}

UsingThisOneWindow::~UsingThisOneWindow() = default;

} // namespace as_deps
