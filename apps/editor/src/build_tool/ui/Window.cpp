#include "build_tool/ui/Window.h"

// STUB: replaced by the real window.
namespace build
{
struct Window::Private
{
	bool buildEnabled = true;
};

Window::Window(as::AssetManager *, const EngineInfo &, AssetWildcardList, QWidget *parent)
	: QWidget(parent)
	, d_(new Private)
{
	register_meta_types();
	setObjectName(QStringLiteral("AssemblyWindow"));
	setWindowTitle(tr("Create Build"));
}

Window::~Window()
{
	delete d_;
}

void Window::setProjectName(const QString &) {}
void Window::setOutputPath(const QString &) {}
void Window::setLauncher(build::Launcher) {}
void Window::setConfiguration(build::BuildConfiguration) {}
void Window::setConfigurationEnabled(bool) {}
void Window::setPrecision(build::Precision) {}
void Window::setPrecisionEnabled(bool) {}
void Window::setPrecisionVisible(bool) {}
void Window::setStartWorld(const Orvanta::OGUID &) {}
void Window::setPrecompileShaders(bool) {}
void Window::setPrecompileShadersVisible(bool) {}
void Window::setCopyRules(const build::CopyRuleList &) {}
void Window::setBanner(const Orvanta::OGUID &) {}
void Window::setBannerVisible(bool) {}
void Window::setAppIcon(const Orvanta::OGUID &) {}
void Window::setAppIconVisible(bool) {}
void Window::setVROpen(bool) {}
void Window::setVRVarjo(bool) {}
void Window::setVRVarjoVisible(bool) {}
void Window::setVROpenXR(bool) {}
void Window::setVROpenXRVisible(bool) {}
void Window::setResolutions(const QVector<build::Resolution> &, int) {}
void Window::setFullscreenMode(build::FullscreenMode) {}
void Window::setVideoDebug(build::VideoDebug) {}
void Window::setVideoDebugVisible(bool) {}
void Window::setBinary(build::Binary) {}
void Window::setBinaryEnabled(bool) {}
void Window::setBinaryVisible(bool) {}
void Window::setReleaseFile(const QString &) {}
void Window::setReleaseFileVisible(bool) {}
void Window::setDevFile(const QString &) {}
void Window::setDevFileVisible(bool) {}
void Window::setDebugFile(const QString &) {}
void Window::setDebugFileVisible(bool) {}
void Window::setArguments(const QString &) {}
void Window::setDeleteUnused(bool) {}
void Window::setAssetWildcards(const build::AssetWildcardList &) {}
void Window::setPackEnabled(bool) {}
void Window::setPackExcludeExtensions(const Orvanta::Vector<Orvanta::String> &) {}
void Window::setPackExcludeDirs(const Orvanta::Vector<Orvanta::String> &) {}
void Window::setPackExcludeFiles(const Orvanta::Vector<Orvanta::String> &) {}

void Window::setBuildEnabled(bool enabled) { d_->buildEnabled = enabled; }
bool Window::isBuildEnabled() const { return d_->buildEnabled; }
bool Window::isRowShown(const QString &) const { return true; }

} // namespace build
