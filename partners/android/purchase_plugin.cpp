/*
 * Plays the purchase plug-in on one process-wide instance. A caller opens it with GetInstance,
 * then calls InitializePlugin; only after that do reported purchases reach the listener object.
 * The fault set by SetFault decides which of these calls throw, and calls_ keeps their order.
 */
#include "partners/android/purchase_plugin.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "partners/common/process_wide.h"

namespace partners {

AndroidPurchasePlugin& AndroidPurchasePlugin::Instance() {
  return ProcessWide<AndroidPurchasePlugin>("partners.android.purchase");
}

void AndroidPurchasePlugin::Reset() { *this = AndroidPurchasePlugin(); }

// Goes through Instance, not GetInstance, so it works while the class is set as missing and leaves
// no entry in calls_.
void AndroidPurchasePlugin::SetFault(Fault fault) { Instance().fault_ = fault; }

AndroidPurchasePlugin& AndroidPurchasePlugin::GetInstance() {
  AndroidPurchasePlugin& plugin = Instance();
  // Thrown before the call is recorded, so a missing class leaves no "getInstance" entry.
  if (plugin.fault_ == Fault::ClassMissing)
    throw std::runtime_error(std::string("java.lang.ClassNotFoundException: ") + kClassName);
  plugin.calls_.push_back("getInstance");
  return plugin;
}

void AndroidPurchasePlugin::InitializePlugin(const std::string& activity) {
  // Recorded before the check, so a failed attempt still shows in calls_, while initialized_ keeps
  // its earlier value.
  calls_.push_back("initializePlugin " + activity);
  if (fault_ == Fault::CallFails || activity.empty())
    throw std::runtime_error(std::string(kClassName) + ".initializePlugin failed");
  initialized_ = true;
}

void AndroidPurchasePlugin::SendTestMessage() {
  calls_.push_back(kTestMessageMethod);
  if (fault_ == Fault::CallFails) throw std::runtime_error(std::string(kClassName) + "." + kTestMessageMethod + " failed");
}

void AndroidPurchasePlugin::ReportSuccess(const std::string& purchaseData) { Send("OnPurchaseSuccess", purchaseData); }
void AndroidPurchasePlugin::ReportFailure(const std::string& errorData) { Send("OnPurchaseFailure", errorData); }

void AndroidPurchasePlugin::Send(const char* method, const std::string& text) {
  if (!initialized_) return;  // nobody told the plug-in where to report
  // Looked up by name for each message, so the listener object may be created or replaced after
  // initialization.
  engine::GameObject* target = engine::GameObject::Find(kListenerObjectName);
  JavaMessageReceiver* receiver = target ? target->GetComponent<JavaMessageReceiver>() : nullptr;
  if (!receiver) {
    engine::Debug::LogWarning(std::string("AndroidPurchasePlugin: no receiver object named ") + kListenerObjectName +
                              " for " + method);
    return;
  }
  receiver->OnJavaMessage(method, text);
}

}  // namespace partners
