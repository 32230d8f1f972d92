/*
 * Answers on a desktop the plug-in calls that the game makes by class and method name.
 * InstallDesktopPlugins gives each class a table from method names to members of one shared
 * Services object, and Register wraps the table in a handler for PluginHost. A call finds its
 * member by name, and the member reads its arguments by position and turns to the desktop, a
 * panel, a dialog or a save file. As the object is shared, a locale set through one class decides
 * the words that others show.
 */
#include "platform/desktop/DesktopPlugins.h"

#include <cctype>
#include <map>

#include "engine/core/Application.h"
#include "engine/plugins/Desktop.h"
#include "engine/plugins/PluginHost.h"
#include "engine/text/Encoding.h"
#include "events/system/NovaLib_GSystem.h"
#include "framework/locale/LocaleManager.h"
#include "framework/util/Util.h"
#include "platform/LocalNotification.h"
#include "platform/Review.h"
#include "platform/TavroEula.h"
#include "platform/TavroNews.h"
#include "platform/TavroOtoiawase.h"
#include "platform/desktop/NewsPanel.h"
#include "platform/desktop/PrivacyDialog.h"

namespace vellmoor {
namespace {

using Arguments = const PluginArguments&;

/// The save file that holds the licence version which the player saw last.
constexpr const char* kSeenLicenceFile = "licence";

/// Throws when the caller passed something else there.
template <class T>
const T& Argument(Arguments arguments, std::size_t index) {
  // An index past the end throws from at(), and a value of another type from std::get, which
  // converts nothing: an int is not taken for a std::int64_t.
  return std::get<T>(arguments.at(index));
}

std::string PercentEncoded(std::string_view text) {
  std::string encoded;
  // The byte is unsigned because isalnum must not be given a negative value, and so that it prints
  // as two digits: a space becomes %20, and the two UTF-8 bytes of "é" become %C3%A9.
  for (const unsigned char byte : text)
    encoded += std::isalnum(byte) || byte == '.' || byte == '-' ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  return encoded;
}

/// The methods of all the plug-ins, and what little they remember.
class Services {
 public:
  explicit Services(Desktop& desktop) : desktop(desktop) {}

  PluginValue DoNothing(Arguments) { return {}; }

  PluginValue SetLocale(Arguments arguments) {
    // Used by the privacy dialog and the mail's subject. The news does not use it, as its
    // constructor is given a locale of its own.
    locale = Argument<std::string>(arguments, 0);
    return {};
  }

  // News

  PluginValue CreateNews(Arguments arguments) {
    // A second construction replaces the first panel, so that two never stand on the title
    // together.
    if (news) news->GetNode().Destroy();
    // Argument 0 is the activity, so the locale is argument 1. The settings are a temporary that
    // lasts to the end of this statement, by when Create has copied the words.
    news = NewsPanel::Create(ServiceSettings::Load().In(Argument<std::string>(arguments, 1)));
    return {};
  }
  PluginValue ShowNews(Arguments arguments) {
    if (news) news->ShowAt({Argument<int>(arguments, 0), Argument<int>(arguments, 1)});
    return {};
  }
  PluginValue HideNews(Arguments) {
    // The panel is only switched off, not destroyed, so that a later adv_view can show it again
    // with its texts in place.
    if (news) news->GetNode().SetActive(false);
    return {};
  }
  PluginValue IsNewsShown(Arguments) { return news && news->IsActiveAndEnabled(); }

  // Licence and privacy

  PluginValue LicenceVersion(Arguments) { return ServiceSettings::Load().licenceVersion; }
  PluginValue NoteLicenceSeen(Arguments) {
    NovaLib_GSystem::SaveDataFile(kSeenLicenceFile, LicenceRecord());
    return {};
  }
  PluginValue IsLicenceNew(Arguments) {
    // The buffer has the size of the present record, so version "1.2" makes it four bytes with the
    // line feed. A record that cannot be loaded counts as new, as does one whose bytes differ.
    Bytes seen(LicenceRecord().size());
    return !NovaLib_GSystem::LoadDataFile(kSeenLicenceFile, seen, false) || seen != LicenceRecord();
  }
  PluginValue ShowPrivacy(Arguments) {
    PrivacyDialog::Open(ServiceSettings::Load().In(locale));
    return {};
  }

  // Addresses

  PluginValue ComposeMail(Arguments arguments) {
    const ServiceSettings settings = ServiceSettings::Load();
    // With the subject "Question", the id "app" and version 1.2 this reads "Question (app 1.2)".
    // It is encoded below, as spaces and signs such as "&" would otherwise break the mail address.
    const std::string subject = fmt::format("{} ({} {})", settings.In(locale).mailSubject, Argument<std::string>(arguments, 1), Application::Version());
    desktop.Open(fmt::format("mailto:{}?subject={}", settings.contactAddress, PercentEncoded(subject)));
    return {};
  }
  /// A desktop has no store program, so a store link leads to the store's web page.
  PluginValue OpenUrl(Arguments arguments) {
    constexpr std::string_view kStoreLink = Review::STORE_LINK;
    const auto& url = Argument<std::string>(arguments, 0);
    desktop.Open(url.starts_with(kStoreLink) ? ServiceSettings::Load().storePage + url.substr(kStoreLink.size()) : url);
    return {};
  }

  // Reminders

  PluginValue ScheduleReminders(Arguments arguments) {
    const auto& titles = Argument<std::vector<std::string>>(arguments, 1);
    const auto& messages = Argument<std::vector<std::string>>(arguments, 2);
    const auto& delays = Argument<std::vector<std::int64_t>>(arguments, 3);
    std::vector<Desktop::Reminder> reminders;
    // The titles set the count. A shorter list of messages or delays throws here, before the
    // desktop has been given any reminder. The delays are milliseconds at this point, so 60000 is
    // one minute.
    for (std::size_t i = 0; i < titles.size(); ++i) reminders.push_back({titles[i], messages.at(i), std::chrono::milliseconds(delays.at(i))});
    desktop.ScheduleReminders(reminders);
    return {};
  }
  PluginValue CancelReminders(Arguments) {
    desktop.CancelReminders();
    return {};
  }

  // The host and the library

  PluginValue Context(Arguments) { return PluginActivity(); }
  PluginValue NoSdkVersion(Arguments) { return 0; }
  PluginValue IsOnline(Arguments) { return desktop.IsOnline(); }
  // The same answer as IsOnline, but as an int: a PluginValue keeps the type it was made with, so
  // the two methods cannot share one member.
  PluginValue Reachable(Arguments) { return desktop.IsOnline() ? 1 : 0; }
  // Counts bytes, not characters: a Latin letter takes one and a kanji two, so one of each gives
  // 3.
  PluginValue CountShiftJisBytes(Arguments arguments) { return static_cast<int>(Cp932::Encode(Argument<std::string>(arguments, 0)).size()); }
  PluginValue RefuseResolution(Arguments) { throw std::runtime_error("the screen's size is fixed at start; see --size"); }
  PluginValue RefuseDownload(Arguments) { throw std::runtime_error("this program makes no network requests"); }

 private:
  /// Ends in a line feed, so that one version is never the start of another.
  static Bytes LicenceRecord() { return Cp932::Encode(ServiceSettings::Load().licenceVersion + '\n'); }

  Desktop& desktop;
  // Holds until the game first calls SetLocale.
  std::string locale = Application::deviceLanguage;
  Ref<NewsPanel> news;
};

using Methods = std::map<std::string, PluginValue (Services::*)(Arguments)>;

void Register(const std::shared_ptr<Services>& services, const char* className, Methods methods) {
  // Adds a constructor that does nothing unless the class brought its own, as the news does.
  // Without it, creating an object of the other classes would end in the exception below.
  methods.try_emplace(PluginHost::kConstructor, &Services::DoNothing);
  // Each handler holds a share of the services, which therefore live as long as any handler does.
  PluginHost::Register(className, [services, methods = std::move(methods)](const PluginCall& call) {
    const auto method = methods.find(call.method);
    if (method == methods.end()) throw std::runtime_error("there is no such method");
    return std::invoke(method->second, *services, call.arguments);
  });
}

}  // namespace

void InstallDesktopPlugins(Desktop& desktop) {
  using S = Services;
  // One object for all the classes. With one for each, SetLocale would not reach the privacy
  // dialog or the mail.
  const auto services = std::make_shared<Services>(desktop);
  Register(services, LocaleManager::kLocalePlugin, {{"SetLocale", &S::SetLocale}});
  Register(services, TavroNews::PLUGIN_CLASS, {{PluginHost::kConstructor, &S::CreateNews}, {"adv_view", &S::ShowNews}, {"adv_view_off", &S::HideNews}, {"reOpenFlag", &S::IsNewsShown}});
  Register(services, TavroEula::LICENCE_CLASS, {{"getEulaVer", &S::LicenceVersion}});
  Register(services, TavroEula::LICENCE_OBJECT_CLASS, {{"EulaUpCheckOK", &S::NoteLicenceSeen}, {"EulaUpCheck", &S::IsLicenceNew}});
  Register(services, TavroEula::CONSENT_CLASS, {{"showchoiceDialogView", &S::ShowPrivacy}});
  Register(services, TavroOtoiawase::PLUGIN_CLASS, {{"otoiawase", &S::ComposeMail}});
  Register(services, Application::kUrlOpener, {{"open", &S::OpenUrl}});
  Register(services, LocalNotification::PLUGIN_CLASS, {{"almOn", &S::ScheduleReminders}, {"almOff", &S::CancelReminders}});
  // A desktop program is never asked for permissions, and has no background service to bind.
  Register(services, Util::PLAYER_ACTIVITY_HOST, {{"getApplicationContext", &S::Context}, {Util::GET_ANDROID_SDK_VERSION, &S::NoSdkVersion}, {Util::SET_PERMISSION_METHOD, &S::DoNothing}, {"isNetworkReachable", &S::IsOnline}, {"setResolution", &S::RefuseResolution}});
  Register(services, SupportBridge::SUPPORT_CLASS, {{"returnShiftJisBytes", &S::CountShiftJisBytes}, {"reachable", &S::Reachable}, {"httpGetData", &S::RefuseDownload}, {"InitService", &S::DoNothing}, {"startSetup", &S::DoNothing}, {"unbind", &S::DoNothing}});
  desktop.CancelReminders();
}

}  // namespace vellmoor
