#pragma once

#include <zedaraveri/cs/Manager.h>

// A C# manager that believes an SDK is installed, without running any tool.
class ManagerWithSdk : public cs::Manager
{
public:
	using cs::Manager::Manager;

protected:
	QString findDotnet() const override { return QStringLiteral("/opt/dotnet/dotnet"); }
	QByteArray listSdks(const QString &) const override { return "8.0.100 [/opt/dotnet/sdk]\n"; }
};

// The same with its .NET tool at a path of the test's choosing (which may be gone by the time of
// a question).
class ManagerWithTool : public ManagerWithSdk
{
public:
	explicit ManagerWithTool(const QString &tool) : ManagerWithSdk(nullptr), tool_(tool) {}

protected:
	QString findDotnet() const override { return tool_; }

private:
	QString tool_;
};
