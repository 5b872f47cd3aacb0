// The message tables of an SMS gateway's database: received messages
// (INBOX), outgoing messages (OUTBOXMASTER), their recipients
// (OUTBOXRECIPIENT) and the send log per recipient (OUTBOXLOG). They live in
// the gateway's own database, reached through the connection string SMSCON;
// their keys compare text with regard to case. Nothing of the system fills
// SMSCON or opens these tables; they are here for the program that does.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

struct INBOX : dh::db::Table {
    dh::db::Text INBOXID{this, "INBOXID", 61};
    dh::db::Text PDU{this, "PDU", 4001};
    dh::db::Text SMSMESSAGE{this, "SMSMESSAGE", 4001};
    dh::db::Text UDHI{this, "UDHI", 161};
    dh::db::Text MESSAGEREF{this, "MESSAGEREF", 161};
    dh::db::Text ANUMBER{this, "ANUMBER", 161};
    dh::db::Text SMSC{this, "SMSC", 161};
    dh::db::Real SMSCTIMESTAMP{this, "SMSCTIMESTAMP"};
    dh::db::Real RECEIVEDDATE{this, "RECEIVEDDATE"};
    dh::db::Long SMSSTATUS{this, "SMSSTATUS"};
    dh::db::Long SMSTYPE{this, "SMSTYPE"};
    dh::db::Text DEVICECODE{this, "DEVICECODE", 161};
    dh::db::Long FLASHSMS{this, "FLASHSMS"};
    dh::db::Long LONGSMS{this, "LONGSMS"};
    dh::db::Long REQUESTREPLY{this, "REQUESTREPLY"};
    dh::db::Long CHARENCODING{this, "CHARENCODING"};
    dh::db::Text IMSI{this, "IMSI", 61};
    dh::db::Key aaaaaINBOX_PK{this, "aaaaaINBOX_PK", dh::db::KeyPrimary, {&INBOXID}};
    dh::db::Key INDEX_INBOX{this, "INDEX_INBOX", dh::db::KeyDuplicates,
                            {&INBOXID, &UDHI, &ANUMBER, &SMSTYPE, &DEVICECODE}};
    INBOX() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(INBOX, INBX)

struct OUTBOXMASTER : dh::db::Table {
    dh::db::Text OUTBOXID{this, "OUTBOXID", 61};
    dh::db::Text SUBJECT{this, "SUBJECT", 161};
    dh::db::Text SMSMESSAGE{this, "SMSMESSAGE", 4001};
    dh::db::Long FLASHSMS{this, "FLASHSMS"};
    dh::db::Long LONGSMS{this, "LONGSMS"};
    dh::db::Real CREATEDDATE{this, "CREATEDDATE"};
    dh::db::Long SMSTYPE{this, "SMSTYPE"};
    dh::db::Long CHARENCODING{this, "CHARENCODING"};
    dh::db::Long PRIORITY{this, "PRIORITY"};
    dh::db::Long MAXRETRY{this, "MAXRETRY"};
    dh::db::Text DEVICECODE{this, "DEVICECODE", 161};
    dh::db::Long SMSSTATUS{this, "SMSSTATUS"};
    dh::db::Long USEVARIABLE{this, "USEVARIABLE"};
    dh::db::Real LASTSENTDATE{this, "LASTSENTDATE"};
    dh::db::Long USECUSTOMSMSC{this, "USECUSTOMSMSC"};
    dh::db::Text CUSTOMSMSCNUMBER{this, "CUSTOMSMSCNUMBER", 161};
    dh::db::Long STATUSREQUEST{this, "STATUSREQUEST"};
    dh::db::Long REQUESTREPLY{this, "REQUESTREPLY"};
    dh::db::Long VALIDITYPERIOD{this, "VALIDITYPERIOD"};
    dh::db::Long SCHEDULEDSENT{this, "SCHEDULEDSENT"};
    dh::db::Real SCHEDULE{this, "SCHEDULE"};
    dh::db::Key aaaaaOUTBOXMASTER_PK{this, "aaaaaOUTBOXMASTER_PK", dh::db::KeyPrimary, {&OUTBOXID}};
    dh::db::Key INDEX_OUTBOXMASTER{this, "INDEX_OUTBOXMASTER", dh::db::KeyDuplicates,
                                   {&CREATEDDATE, &SMSTYPE, &PRIORITY, &MAXRETRY, &DEVICECODE, &SCHEDULEDSENT,
                                    &SCHEDULE}};
    OUTBOXMASTER() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(OUTBOXMASTER, OUTM)

struct OUTBOXRECIPIENT : dh::db::Table {
    dh::db::Text OUTBOXRECIPIENTID{this, "OUTBOXRECIPIENTID", 61};
    dh::db::Text OUTBOXID{this, "OUTBOXID", 61};  // the outgoing message (OUTBOXMASTER)
    dh::db::Long COPY{this, "COPY"};
    dh::db::Text RECIPIENT{this, "RECIPIENT", 61};
    dh::db::Long RECIPIENTTYPE{this, "RECIPIENTTYPE"};
    dh::db::Key OUTBOXRECIPIENT_PK{this, "OUTBOXRECIPIENT_PK", dh::db::KeyPrimary, {&OUTBOXRECIPIENTID}};
    dh::db::Key INDEX_OUTBOXRECIPIENT{this, "INDEX_OUTBOXRECIPIENT", dh::db::KeyDuplicates,
                                      {&OUTBOXID, &COPY, &RECIPIENT, &RECIPIENTTYPE}};
    OUTBOXRECIPIENT() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(OUTBOXRECIPIENT, OUTR)

struct OUTBOXLOG : dh::db::Table {
    dh::db::Text OUTBOXRECIPIENTID{this, "OUTBOXRECIPIENTID", 61};  // the recipient row (OUTBOXRECIPIENT)
    dh::db::Text CONTACTID{this, "CONTACTID", 61};
    dh::db::Long SENT{this, "SENT"};
    dh::db::Long RETRY{this, "RETRY"};
    dh::db::Text BNUMBER{this, "BNUMBER", 161};
    dh::db::Text SMSMESSAGE{this, "SMSMESSAGE", 4001};
    dh::db::Real CREATEDDATE{this, "CREATEDDATE"};
    dh::db::Real MODIFIEDDATE{this, "MODIFIEDDATE"};
    dh::db::Long DELIVERYREPORT{this, "DELIVERYREPORT"};
    dh::db::Text MESSAGEREF{this, "MESSAGEREF", 161};
    dh::db::Key aaaaaOUTBOXLOG_PK{this, "aaaaaOUTBOXLOG_PK", dh::db::KeyPrimary, {&OUTBOXRECIPIENTID, &CONTACTID}};
    dh::db::Key INDEX_OUTBOXLOG{this, "INDEX_OUTBOXLOG", dh::db::KeyDuplicates, {&CONTACTID, &SENT, &RETRY, &BNUMBER}};
    OUTBOXLOG() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(OUTBOXLOG, OUTL)
