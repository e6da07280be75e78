#include <packages/addon/Window.h>

#include <packages/addon/TreeDelegate.h>

// STUB: the history window lands with its own change.
namespace pkg::addon
{

Window::Window(core::TreeModel *, core::TreeModel *file_model, QWidget *parent)
	: QWidget(parent, Qt::Tool)
{
	Q_UNUSED(file_model);
	setWindowTitle(tr("Trovehall Package History"));
	setObjectName(QStringLiteral("TrovehallPackageHistory"));
	setAttribute(Qt::WA_DeleteOnClose);
}

Window::~Window() = default;

void Window::show_addon_info(const Orvanta::Vector<Meta::Tab> &) {}

void Window::clear_addon_info() {}

void Window::set_size_label(int64_t) {}

void Window::expand_file_tree() {}

bool Window::confirm_read_only_mount()
{
	return false;
}

} // namespace pkg::addon
