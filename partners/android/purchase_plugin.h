#pragma once
// The publisher's Android purchase plug-in as the SDK reaches it through the Java bridge: a
// static getInstance, initializePlugin with the current activity and a test message. It reports
// each purchase as a JSON text to the scene object it was told of, by name, on the main thread:
// the first JavaMessageReceiver component of that object gets "OnPurchaseSuccess" or
// "OnPurchaseFailure" with the text.
#include <string>
#include <vector>

namespace partners {

class JavaMessageReceiver {
 public:
  virtual ~JavaMessageReceiver() = default;
  virtual void OnJavaMessage(const std::string& method, const std::string& text) = 0;
};

class AndroidPurchasePlugin {
 public:
  static constexpr const char* kClassName = "com.korval.iap.KorvalAndroidWrapperIap";
  static constexpr const char* kTestMessageMethod = "sendTestMessage";
  // The scene object the plug-in sends its messages to.
  static constexpr const char* kListenerObjectName = "KorvalPurchaseListener";

  enum class Fault { None, ClassMissing, CallFails };

  // The class as the bridge opens it: throws std::runtime_error when it is missing.
  static AndroidPurchasePlugin& GetInstance();
  // Throws std::runtime_error when calls fail (Fault::CallFails) or there is no activity.
  void InitializePlugin(const std::string& activity);
  void SendTestMessage();

  // What a test makes the device do.
  static void SetFault(Fault fault);
  // A purchase, as the store reports it: the listener gets the text at once.
  void ReportSuccess(const std::string& purchaseData);
  void ReportFailure(const std::string& errorData);

  // The bridge calls made, in order ("getInstance", "initializePlugin <activity>", "sendTestMessage").
  [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }
  [[nodiscard]] bool initialized() const { return initialized_; }

  void Reset();

 private:
  AndroidPurchasePlugin() = default;
  template <class T>
  friend T& ProcessWide(const char*);
  static AndroidPurchasePlugin& Instance();
  void Send(const char* method, const std::string& text);

  Fault fault_ = Fault::None;
  bool initialized_ = false;
  std::vector<std::string> calls_;
};

}  // namespace partners
