// The check of a partner's registration in the state e-invoice system: the
// request built from the partner's identifiers, sent by HTTP POST to the
// configured service, and the answer read into one outcome. The form
// (UpdateNazivi) shows the outcome; nothing here touches the database.
//
// Settings, in the library's INI manager, section [EInvoice]:
//   BaseAddress     the service's address, scheme included
//                   (default https://efaktura.mfin.gov.rs)
//   ConnectTimeout  seconds to wait for the connection (default 10)
//   Timeout         seconds the whole exchange may take (default 30)
// The request carries no credential.
#pragma once
#include <string>
#include <string_view>

#include "platform/rt/ini.h"

struct NAZIVI;

namespace dh::partnerbook {

struct RegistrationSettings {
    std::string baseAddress = "https://efaktura.mfin.gov.rs";
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
};
// The settings from the INI manager, the defaults where a key is missing or
// not a positive number.
RegistrationSettings RegistrationSettingsFrom(const rt::IniManager& ini);

// The path of the service under the base address.
inline constexpr std::string_view kRegistrationPath = "/api/publicApi/Company/CheckIfCompanyRegisteredOnEfaktura";
// The longest answer taken; a longer one is a transport failure.
inline constexpr size_t kRegistrationAnswerCap = 1024;

// The request body, one line: { "registrationNumber": "...", "jbkjs": "...",
// "vatNumber": "..." }, jbkjs only when NAZ:BCODE is not blank; values
// without trailing blanks, escaped as JSON requires.
std::string RegistrationBody(const NAZIVI& partner);

enum class Registration {
    Registered,     // the service answered that the partner is registered
    NotRegistered,  // ... that it is not
    Failed,         // no answer: connection, time-out, answer too long (code: libcurl's)
    HttpError,      // the service answered with a status other than 2xx (status)
    Empty,          // the answer held nothing but blanks
    Unreadable,     // the answer did not say either way
};

struct RegistrationAnswer {
    Registration outcome = Registration::Failed;
    int code = 0;      // libcurl's result for Failed
    long status = 0;   // the HTTP status
    std::string text;  // libcurl's text for Failed
};

// Reads an answer body: JSON whose member EFakturaRegisteredCompany is true
// or false; anything else is Unreadable, blanks alone Empty.
Registration ReadRegistrationAnswer(std::string_view body);

// Sends the check for the partner and reads the answer. Waits at most the
// settings' limits.
RegistrationAnswer CheckRegistration(const NAZIVI& partner, const RegistrationSettings& settings);

}  // namespace dh::partnerbook
