// The e-invoice registration check. See einvoice_registration.h.
#include "modules/partners/einvoice_registration.h"

#include <nlohmann/json.hpp>

#include "datalib/system/partners.h"
#include "platform/http/http_client.h"
#include "platform/rt/text.h"

namespace dh::partnerbook {

namespace {

constexpr std::string_view kSection = "EInvoice";

long secondsSetting(const rt::IniManager& ini, std::string_view key, long fallbackMs) {
    const long long s = ini.FetchNumber(kSection, key, 0);
    return s > 0 ? static_cast<long>(s) * 1000 : fallbackMs;
}

// A JSON string of the text, invalid UTF-8 replaced rather than refused.
std::string jsonString(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool blank(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

RegistrationSettings RegistrationSettingsFrom(const rt::IniManager& ini) {
    RegistrationSettings s;
    const std::string base = ini.Fetch(kSection, "BaseAddress", s.baseAddress);
    if (!blank(base)) s.baseAddress = base;
    s.connectTimeoutMs = secondsSetting(ini, "ConnectTimeout", s.connectTimeoutMs);
    s.totalTimeoutMs = secondsSetting(ini, "Timeout", s.totalTimeoutMs);
    return s;
}

std::string RegistrationBody(const NAZIVI& partner) {
    std::string body = "{ \"registrationNumber\": " + jsonString(partner.MATBROJ.clipped());
    if (!blank(partner.BCODE.clipped())) body += ", \"jbkjs\": " + jsonString(partner.BCODE.clipped());
    body += ", \"vatNumber\": " + jsonString(partner.ZIRORACUN.clipped()) + " }";
    return body;
}

Registration ReadRegistrationAnswer(std::string_view body) {
    if (blank(body)) return Registration::Empty;
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.is_object()) return Registration::Unreadable;
    const auto it = answer.find("EFakturaRegisteredCompany");
    if (it == answer.end() || !it->is_boolean()) return Registration::Unreadable;
    return it->get<bool>() ? Registration::Registered : Registration::NotRegistered;
}

RegistrationAnswer CheckRegistration(const NAZIVI& partner, const RegistrationSettings& settings) {
    std::string base = settings.baseAddress;
    while (!base.empty() && base.back() == '/') base.pop_back();
    http::Request request;
    request.method = "POST";
    request.url = base + std::string(kRegistrationPath);
    request.headers = {"Accept: text/plain", "Content-Type: application/json"};
    request.body = RegistrationBody(partner);
    request.connectTimeoutMs = settings.connectTimeoutMs;
    request.totalTimeoutMs = settings.totalTimeoutMs;
    request.maxAnswer = kRegistrationAnswerCap;
    const http::Response response = http::Exchange(request);

    RegistrationAnswer out;
    out.code = response.code;
    out.status = response.status;
    out.text = response.error;
    if (response.code) {  // libcurl failed
        out.outcome = Registration::Failed;
    } else if (response.status < 200 || response.status > 299) {
        out.outcome = Registration::HttpError;
    } else {
        out.outcome = ReadRegistrationAnswer(response.body);
    }
    return out;
}

}  // namespace dh::partnerbook
