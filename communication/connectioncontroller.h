#pragma once

#include "detecteddevice.h"
#include "parsedrecords.h"
#include "tcpchannel.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>

class CommandRequests;
class CommunicationManager;
class NotificationManager;
class DiscoveryController;
class DeviceReplyRouter;

// The application's door to the devices. Every operation builds one request,
// queues it on the command connection of the address and returns at once;
// the answer comes later as the signal named with the operation, on the main
// thread, with the caller's address text (trimmed) first.
//
// Replies: ACK gives (address, true, ""); a NAK with code 4 gives (address,
// false, code) and deviceError(4); another code gives (address, false, code)
// and deviceError(0); the busy codes 90, 92 and 93 give deviceBusy() only. A
// query answered by anything but values gives only deviceError (or
// deviceBusy). A device that stays silent twice gives tcpResponseTimeout once
// and loses its queue. Every reply that reaches none of the answer signals (a
// busy refusal, a refused or merely acknowledged query) also gives
// commandUnanswered(address, word, code), so that whoever waits for that
// answer can let go of it. Whoever waits for the answer to a command of its
// own registers it with replyRouter() right before sending.
//
// deviceError comes once per request: the commands queued in one turn of the
// event loop (an Apply, the writes of a link) are one request, and refusals
// after its first one give only their result signals (CommandRequests).
// Commands the program sends on its own (sendOwnCommands) belong to no
// request: their refusals give only their result signals, and a time-out
// that drops nothing else fails no request (tcpResponseTimeout says so).
//
// Device notifications arrive on the receiver opened by addNewDevice and are
// passed on as the notification signals. The channel PIN travels in clear in
// the device protocol; it never goes into a trace here.
class ConnectionController : public QObject
{
    Q_OBJECT
public:
    // Creates the communication manager, the notification manager and the
    // discovery controller and starts discovery. The list stays the caller's.
    explicit ConnectionController(DetectedDevice *detectedDevice, QObject *parent = nullptr);
    ~ConnectionController() override;

    DetectedDevice *detectedDevice() const { return m_detectedDevice; }
    DiscoveryController *discoveryController() const { return m_discovery; }
    // Pairs the replies of this controller with the commands that wait for them.
    DeviceReplyRouter *replyRouter() const { return m_replyRouter; }

    // Runs queue, the commands it sends being the program's own: the
    // reading of a unit, a presence query, a setting restored, which no
    // user asked for.
    void sendOwnCommands(const std::function<void()> &queue);
    // The commands queued for each address are numbered from 0 in order
    // (those refused here without sending them included): the number the
    // next command queued for the address will have.
    quint64 nextCommandNumber(const QString &ip) const;

    // ---- Queries ----
    void getModelParameterInfo(const QString &ip);
    void getNetworkSetting(const QString &ip);
    void getCHStatus(const QString &ip);
    void getVersionInfo(const QString &ip);
    void getCHParameterSetting(const QString &ip, const QString &ch);
    void getCommonParameterSetting(const QString &ip);
    void getReceivingParameterSetting(const QString &ip, const QString &ch);
    void getAudioParameterSetting(const QString &ip, const QString &ch);
    void getTXSettingParameter(const QString &ip, const QString &ch);
    void getGroupParameterSetting(const QString &ip, const QString &group);
    void getLevel(const QString &ip, const QString &ch);
    void getLogSetting(const QString &ip);
    void getChargerStatus(const QString &ip, int chargerNo, int second = 0);
    void getChargerLabelName(const QString &ip);

    // ---- Parameter writes ----
    void changeCommonParameterSettings(const QString &ip, const QString &antennaPower,
                                       const QString &brightness, const QString &receiverLock,
                                       const QString &access);
    // patience: how the write waits for the unit's answer (the usual way by default).
    void changeReceivingParametersSetting(const QString &ip, const QString &rx, const QString &frequency,
                                          const QString &group, const QString &channel,
                                          const TcpChannel::Patience &patience = TcpChannel::Patience());
    void changeCHParameterSetting(const QString &ip, const QList<QString> &params);
    void changeAudioParameterSetting(const QString &ip, const QString &channel, const QString &mix,
                                     const QString &line, const QString &volume);
    void changeTXSettingParameter(const QString &ip, const QList<QString> &params);
    void changeGroupParameterSetting(const QString &ip, const QList<QString> &params);

    // Whether a frequency (Hz text) lies outside the ranges of the model-band
    // (model name, band name). False for no frequency (empty, zero, -1, no
    // number) and for a model-band whose ranges the program does not hold.
    static bool isOutsideBand(const QString &modelName, const QString &bandName, const QString &hzText);
    void changeChargerLabelName(const QString &ip, const QString &label);
    void changeLogSetting(const QString &ip, const QString &value);
    void changeNetworkSetting(const QString &ip, const QString &v1, const QString &v2, const QString &v3,
                              const QString &v4, const QString &v5, const QString &v6, const QString &v7,
                              const QString &v8, const QString &v9, const QString &v10, const QString &v11,
                              const QString &v12, const QString &v13, const QString &v14, const QString &v15,
                              const QString &v16, const QString &v17);
    void changeNetworkSettingCharger(const QString &ip, const QString &v1, const QString &v2,
                                     const QString &v3, const QString &v4, const QString &v5,
                                     const QString &v6, const QString &v7, const QString &v8,
                                     const QString &v9, const QString &v10, const QString &v11,
                                     const QString &v12, const QString &v13, const QString &v14,
                                     const QString &v15, const QString &v16, const QString &v17,
                                     const QString &v18);
    void changeLevelNotify(const QString &ip, const QString &interval);

    // ---- Requests ----
    void requestRestartRequest(const QString &ip);
    void requestIdentity(const QString &ip, const QList<QString> &params);
    void requestMute(const QString &ip, const QString &rx, const QString &p2, const QString &mute,
                     const QString &p4);
    void requestUILock(const QString &ip, const QString &rx, const QString &lock);
    // onOff "1" starts the sweep, "0" stops it.
    void requestStartSpectrumAnalyzer(const QString &ip, const QString &rx, const QString &startHz,
                                      const QString &endHz, const QString &stepHz, const QString &onOff);

    // ---- Connections ----
    void addNewDevice(const QString &ip, const QString &multicastAddress, const QString &multicastPort);
    // A linked unit's command connection runs in a thread of its own; a found
    // unit's shares one thread with the others (addNewDevice does this too).
    void giveOwnThread(const QString &ip);
    void removeConnectToDevice(const QString &ip);
    // oldGroup is informative: the receiver's actual group and port are compared.
    void changeMulticastSetting(const QString &ip, const QString &oldGroup, const QString &newGroup,
                                const QString &port);

    // ---- Reply parsers: true when every value read is valid (the first bad
    // one is traced); the output is written only on success, except that
    // parseGschg keeps the entries completed before a failure. ----
    static bool parseGnetw(const QList<QString> &values, NetworkInfo &info);
    static bool parseGnetwCharger(const QList<QString> &values, NetworkInfoCharger &info);
    static bool parseGveri(const QList<QString> &values, VersionInfo &info);
    static bool parseGveriCharger(const QList<QString> &values, VersionInfoCharger &info);
    static bool parseGschg(const QList<QString> &values, QList<ChargerStatusEntry> &entries);
    static bool parseGnmlb(const QList<QString> &values, QString &label);
    // Empty list when the text is not a valid temperature warning.
    static QList<QString> parseNaltm(const QString &text);
    static QList<QString> parseNaltm(const QList<QString> &values);
    // Empty list on any failure.
    static QList<ChargerStatusEntry> parseNschg(const QString &text);
    static QList<ChargerStatusEntry> parseNschg(const QList<QString> &values);

public slots:
    // Stops discovery and ends every connection and receiver thread; first
    // tells aboutToShutDown, while the connections still run.
    void shutdown();

signals:
    // The connections close once the receivers of this signal return: what
    // the program still owes its units (an unmute) goes out and is answered
    // in their handlers (a local event loop of their own).
    void aboutToShutDown();

    // ---- Query answers ----
    void responseGetModelParameterInfo(const QString &strIpAddress, const QList<QString> &values);
    void responseGetNetworkSetting(const QString &strIpAddress, const QList<QString> &lstParam);
    void responseGetCHStatus(const QString &strIpAddress, const QList<QString> &values);
    void responseGetVersionInfo(const QString &strAddress, const QList<QString> &lstParam);
    void responseGetCHParameterSetting(const QString &strIpAddress, const QList<QString> &values);
    void responseGetCommonParameterSetting(const QString &strIpAddress, const QString &strANTPower,
                                           const QString &strBrightness, const QString &strRxLock,
                                           const QString &strAccess);
    void responseGetReceivingParameterSetting(const QString &strIpAddress, const QString &strCH,
                                              const QString &strFrequency, const QString &strGroup,
                                              const QString &strReceivingGroupCH);
    void responseGetAudioParameterSetting(const QString &strIpAddress, const QString &strTargetCH,
                                          const QString &strAudioMix, const QString &strLineMix,
                                          const QString &strVolume);
    void responseGetTXSettingParameter(const QString &strIpAddress, const QList<QString> &values);
    void responseGetGroupParameterSetting(const QString &strIpAddress, const QList<QString> &values);
    void responseGetLevel(const QString &strIpAddress, const QList<QString> &values);
    void responseGetLogSetting(const QString &strIpAddress, const QString &strEnable);
    void responseGetChargerStatus(const QString &strIpAddress, const QList<QString> &lstParam);
    void responseGetChargerLabelName(const QString &strIpAddress, const QList<QString> &lstParam);

    // ---- Write and request replies ----
    void responseChangeCommonParameterSettings(const QString &strIpAddress, bool bSuccess,
                                               const QString &strErrorCode);
    void responseChangeReceivingParametersSetting(const QString &strIpAddress, bool bSuccess,
                                                  const QString &strErrorCode);
    void responseChangeCHParameterSetting(const QString &strIpAddress, bool bSuccess,
                                          const QString &strErrorCode);
    void responseChangeAudioParameterSetting(const QString &strIpAddress, bool bSuccess,
                                             const QString &strErrorCode);
    void responseChangeTXSettingParameter(const QString &strIpAddress, bool bSuccess,
                                          const QString &strErrorCode);
    void responseChangeGroupParameterSetting(const QString &strIpAddress, bool bSuccess,
                                             const QString &strErrorCode);
    void responseChangeChargerLabelName(const QString &strIpAddress, bool bSuccess,
                                        const QString &strErrorCode);
    void responseChangeLogSetting(const QString &strIpAddress, bool bSuccess, const QString &strErrorCode);
    void responseChangeNetworkSetting(const QString &strIpAddress, bool bSuccess,
                                      const QString &strErrorCode);
    void responseChangeLevelNotify(const QString &strIpAddress, bool bSuccess, const QString &strErrorCode);
    void responseRequestRestartRequest(const QString &strIpAddress, bool bSuccess,
                                       const QString &strErrorCode);
    void responseRequestIdentity(const QString &strAddress, bool bSuccess, const QString &strErrorCode);
    void responseRequestMute(const QString &strIpAddress, bool bSuccess, const QString &strErrorCode);
    void responseRequestUILock(const QString &strIpAddress, bool bSuccess, const QString &strErrorCode);
    void responseRequestStartSpectrumAnalyzer(const QString &strIpAddress, bool bSuccess,
                                              const QString &strErrorCode);

    // ---- Streams ----
    void responseRequestStartSpectrumAnalyzerData(const QString &strAddress, const QString &strCH,
                                                  const QString &strFrequency, const QString &strANTAResult,
                                                  const QString &strANTBResult);
    void responseRequestBodyWalkTestData(const QString &strAddress, const QString &strModelName,
                                         const QString &strUnitNo, const QString &strCH,
                                         const QString &strTime, const QString &strANTAResult,
                                         const QString &strANTBResult);

    // ---- Connection state ----
    void deviceBusy();
    void deviceError(int a);
    // The command was answered, but by nothing that reaches an answer signal.
    void commandUnanswered(const QString &strAddress, const QString &cmdRequest, const QString &errorCode);
    // failsRequest: whether the commands the time-out dropped held one of a
    // request whose failure was not told yet (or none the controller
    // noted); false when they were all the program's own, or belonged to
    // requests already told. firstKept: the number (nextCommandNumber) of
    // the address's oldest command the time-out did not drop (queued after
    // the connection gave up, still on its way); those numbered below it
    // were dropped. Receivers of the first three alone leave them out; a
    // time-out emitted with three fails its request and drops every command.
    void tcpResponseTimeout(const QString &strAddress, const QString &cmdRequest, int reason,
                            bool failsRequest = true,
                            quint64 firstKept = std::numeric_limits<quint64>::max());
    void tcpConnected(const QString &strAddress);
    // A line from the device: a reply on its command connection (answered,
    // an acknowledgement or a refusal alike), or a well-formed notification
    // from an address whose notifications are taken.
    void commandAnswered(const QString &strAddress);
    void notificationHeard(const QString &strAddress);
    // The address comes second so that a receiver taking the error alone still
    // connects.
    void reponseToTCPError(QAbstractSocket::SocketError error, const QString &strAddress);
    // Emitted by the device list's refresh timer after a restart.
    void needRefreshUnmatchedDetectedDevice();

    // ---- Discovery ----
    void onlineDeviceUpdate(const DetectedDevice::DetectedDeviceDetail &detail);
    void onlineDeviceRemove(const QString &ipAddress);
    // Once a discovery run: more units answered than discovery keeps (limit).
    void foundDeviceLimitReached(int limit);

    // ---- Device notifications ----
    void LevelChanged(const QString &strIpAddress, const QList<QString> &lstValues);
    void MuteStatusChanged(const QString &strIpAddress, const QString &strCH, const QString &strAFSSquelth,
                           const QString &strAFNSquelth, const QString &strAFTSquelth,
                           const QString &strMicrocomputer, const QString &strRemote,
                           const QString &strMonitorMode, const QString &strXLRMute,
                           const QString &strDanteMute, const QString &strTXMute, const QString &strACCH);
    void BatteryStatusChanged(const QString &strIpAddress, const QString &strCH, const QString &strBattType,
                              const QString &strBattRemain);
    void CHStatusChanged(const QString &strIpAddress, const QList<QString> &lstValues);
    void PowerStatusChanged(const QString &strIpAddress, const QString &strPowerStatus);
    void RestartUpTriggered(const QString &strIpAddress, const QString &strOperation,
                            const QString &strReason);
    void AudioParameterSettingsChanged(const QString &strIpAddress, const QString &strCH,
                                       const QString &strMixOut, const QString &strAudioLine,
                                       const QString &strAudioVolume);
    void CHParameterSettingsChanged(const QString &strIpAddress, const QList<QString> &values);
    void CommonParameterSettingsChanged(const QString &strIpAddress, const QString &strAudioMix,
                                        const QString &strMonitorOnlyMode, const QString &strANTPower,
                                        const QString &strBrightness, const QString &strRxLock,
                                        const QString &strAccess);
    void FrequencyBackupModeChanged(const QString &strIpAddress, const QString &strCH,
                                    const QString &strRxFrequency, const QString &strRxGroup,
                                    const QString &strRxChannel, const QString &strBackupFrequency,
                                    const QString &strBackupGroup, const QString &strBackupChannel);
    void GroupParameterSettingsChanged(const QString &strIpAddress, const QString &strGroupNo,
                                       const QString &strGroupEnable, const QString &strGroupCHNum,
                                       const QStringList &lstGroupData);
    void ReceivingParameterSettingsChanged(const QString &strIpAddress, const QString &strCH,
                                           const QString &strFrequency, const QString &strGroup,
                                           const QString &strGroupCH);
    void ChargeStatusChanged(const QString &strIpAddress, const QList<QString> &lstParam);
    void TemperatureWarningChanged(const QString &strIpAddress, const QList<QString> &lstParam);

private:
    enum class Transport
    {
        Tcp,
        Udp
    };

    void send(const QString &ip, const QString &word, const QList<QString> &values = {},
              const TcpChannel::Patience &patience = TcpChannel::Patience());
    static QList<QString> trimmed(const QList<QString> &values);
    // A frequency write is never sent with a frequency outside the band the
    // unit at ip announced: it is answered "NAK 4" in its turn instead, as the
    // unit answers an invalid parameter. True when it was refused so.
    bool refuseOutOfBand(const QString &ip, const QString &word, const QList<QString> &hzTexts);

    void onLineReceived(const QString &ip, const QString &word, const QByteArray &line, bool refusedHere);
    void onDatagram(const QString &ip, const QByteArray &data);
    void onResponseTimeout(const QString &ip, const QString &word, int reason, int dropped);
    void onSocketError(const QString &ip, QAbstractSocket::SocketError error);

    void handleReply(const QString &ip, const QString &word, const QByteArray &line, bool refusedHere);
    void emitAnswer(const QString &ip, const QString &word, const QList<QString> &values);
    void emitResult(const QString &ip, const QString &word, bool success, const QString &code);
    void handleNotificationLine(const QString &ip, const QByteArray &line, Transport transport);

    DetectedDevice *m_detectedDevice = nullptr;
    CommunicationManager *m_communication = nullptr;
    NotificationManager *m_notifications = nullptr;
    DiscoveryController *m_discovery = nullptr;
    DeviceReplyRouter *m_replyRouter = nullptr;
    CommandRequests *m_requests = nullptr;
    int m_ownCommandDepth = 0;
    bool m_shutDown = false;
    bool m_shutDownTold = false;
};
