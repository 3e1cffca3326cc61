<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AppController</name>
    <message>
        <source>The interface is in English, and a change of language is not kept.</source>
        <translation>画面は英語で表示され、言語の変更は保存されません。</translation>
    </message>
    <message>
        <source>The multipoint settings file %1 could not be read in full (%2: missing, or a value out of range). Multipoint switching uses its defaults until the file is mended: Threshold %3 dBm, Hysteresis %4 dB, Time %5 ms.</source>
        <translation>マルチポイント設定ファイル %1 をすべて読み込めませんでした（%2: 見つからないか、範囲外の値です）。ファイルが修正されるまで、マルチポイント切り替えは既定値を使用します: しきい値 %3 dBm、ヒステリシス %4 dB、時間 %5 ms。</translation>
    </message>
</context>
<context>
    <name>CustomHorizontalBatteryCharger</name>
    <message>
        <source>No. </source>
        <translation>No. </translation>
    </message>
</context>
<context>
    <name>CustomHorizontalChannel</name>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>RF / Audio</source>
        <translation>RF / オーディオ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Rx Output</source>
        <translation>Rx 出力</translation>
    </message>
    <message>
        <source>Tx Gain</source>
        <translation>Tx ゲイン</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
</context>
<context>
    <name>CustomMenuBar</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>デバイスリスト</translation>
    </message>
    <message>
        <source>Model Profiles</source>
        <translation>モデルプロファイル</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Channel List Report</source>
        <translation>チャンネルリストレポート</translation>
    </message>
    <message>
        <source>Project Properties</source>
        <translation>プロジェクトのプロパティ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>All Sync. Off</source>
        <translation>すべての同期をオフ</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Import from Device List</source>
        <translation>デバイスリストからインポート</translation>
    </message>
    <message>
        <source>Timed Walk Test</source>
        <translation>タイマー付きウォークテスト</translation>
    </message>
    <message>
        <source>Cable Loss</source>
        <translation>ケーブルロス</translation>
    </message>
    <message>
        <source>Max Channel Calculation</source>
        <translation>最大チャンネル数の計算</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語 (English)</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Change to edit mode</source>
        <translation>編集モードに切り替え</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Spectrall Updates</source>
        <translation>Spectrall のアップデート</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>CustomMonitorBatteryCharger</name>
    <message>
        <source>Charging...</source>
        <translation>充電中...</translation>
    </message>
    <message>
        <source>Complete!</source>
        <translation>完了!</translation>
    </message>
    <message>
        <source>Charging Error</source>
        <translation>充電エラー</translation>
    </message>
    <message>
        <source>No Tx</source>
        <translation>送信機なし</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>モデル名</translation>
    </message>
    <message>
        <source>Handheld MIC 01</source>
        <translation>ハンドヘルドマイク 01</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC アドレス</translation>
    </message>
    <message>
        <source> Charger linked</source>
        <translation> 充電器リンク済み</translation>
    </message>
    <message>
        <source>No. </source>
        <translation>No. </translation>
    </message>
</context>
<context>
    <name>CustomMonitorTabView</name>
    <message>
        <source>Online Device(s)</source>
        <translation>オンラインのデバイス</translation>
    </message>
</context>
<context>
    <name>CustomMonitorWindow</name>
    <message>
        <source>Group Name</source>
        <translation>グループ名</translation>
    </message>
    <message>
        <source>Change charger label</source>
        <translation>充電器ラベルの変更</translation>
    </message>
    <message>
        <source>Do you want to update this?</source>
        <translation>更新しますか?</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>#tags</source>
        <translation>#タグ</translation>
    </message>
    <message>
        <source>and</source>
        <translation>かつ</translation>
    </message>
    <message>
        <source>or</source>
        <translation>または</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>グループを削除</translation>
    </message>
    <message>
        <source>System Settings (Preferences)</source>
        <translation>システム設定 (環境設定)</translation>
    </message>
    <message>
        <source>Display (Full/Simple)</source>
        <translation>表示 (詳細/簡易)</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>アラート</translation>
    </message>
    <message>
        <source>Monitor Group Setting</source>
        <translation>モニターグループ設定</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>モデル名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>CustomOnlineDeviceMonitor</name>
    <message>
        <source>Group Name</source>
        <translation>グループ名</translation>
    </message>
    <message>
        <source>Change charger label</source>
        <translation>充電器ラベルの変更</translation>
    </message>
    <message>
        <source>Do you want to update this?</source>
        <translation>更新しますか?</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>グループを削除</translation>
    </message>
    <message>
        <source>Monitor Group Setting</source>
        <translation>モニターグループ設定</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CustomSelectRxWindow</name>
    <message>
        <source>Model Name (Band)</source>
        <translation>モデル名 (バンド)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
</context>
<context>
    <name>CustomTabView</name>
    <message>
        <source>Device List</source>
        <translation>デバイスリスト</translation>
    </message>
    <message>
        <source>Frequency Coordination</source>
        <translation>周波数コーディネーション</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>モニター</translation>
    </message>
</context>
<context>
    <name>CustomTabViewPreferencesScreen</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Frequency Coordination</source>
        <translation>周波数コーディネーション</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>モニター</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>CustomUserScanDisplay</name>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
</context>
<context>
    <name>CustomVerticalChannel</name>
    <message>
        <source>CH 1</source>
        <translation>CH 1</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>モデル名</translation>
    </message>
    <message>
        <source>Band name</source>
        <translation>バンド名</translation>
    </message>
    <message>
        <source>06</source>
        <translation>06</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>Gr</source>
        <translation>Gr</translation>
    </message>
    <message>
        <source>Ch</source>
        <translation>Ch</translation>
    </message>
    <message>
        <source>mw</source>
        <translation>mW</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>RF / Audio</source>
        <translation>RF / オーディオ</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Rx Output</source>
        <translation>Rx 出力</translation>
    </message>
    <message>
        <source>Tx Gain</source>
        <translation>Tx ゲイン</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
</context>
<context>
    <name>CustomWalkTestDisplay</name>
    <message>
        <source>Add Comment</source>
        <translation>コメントを追加</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>DLAbout</name>
    <message>
        <source>Spectrall</source>
        <translation>Spectrall</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>バージョン </translation>
    </message>
    <message>
        <source>© Brennick. All rights reserved; not to be passed on.</source>
        <translation>© Brennick. All rights reserved; not to be passed on.</translation>
    </message>
</context>
<context>
    <name>DLAddUnit</name>
    <message>
        <source>It exceeds the max number of devices</source>
        <translation>デバイス数の上限を超えています</translation>
    </message>
    <message>
        <source>It exceeds the max number of channels</source>
        <translation>チャンネル数の上限を超えています</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Frequency Range</source>
        <translation>周波数範囲</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>Spare Channel</source>
        <translation>予備チャンネル</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>バンド</translation>
    </message>
    <message>
        <source>Active Devices</source>
        <translation>使用デバイス</translation>
    </message>
    <message>
        <source>Active Channels</source>
        <translation>使用チャンネル</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>New Inclusion</source>
        <translation>新規インクルージョン</translation>
    </message>
    <message>
        <source>Inclusion Group</source>
        <translation>インクルージョングループ</translation>
    </message>
</context>
<context>
    <name>DLCableLossCalculation</name>
    <message>
        <source>Select Coaxial Cable Type</source>
        <translation>同軸ケーブルの種類を選択</translation>
    </message>
    <message>
        <source>Enter Coaxial Cable Length</source>
        <translation>同軸ケーブルの長さを入力</translation>
    </message>
    <message>
        <source>Enter Radio Frequency</source>
        <translation>無線周波数を入力</translation>
    </message>
    <message>
        <source>Calculate Cable Loss</source>
        <translation>ケーブルロスを計算</translation>
    </message>
</context>
<context>
    <name>DLChannelListReport</name>
    <message>
        <source>Project Name</source>
        <translation>プロジェクト名</translation>
    </message>
    <message>
        <source>Project Information</source>
        <translation>プロジェクト情報</translation>
    </message>
    <message>
        <source>Venue:</source>
        <translation>会場:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>住所:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>電話:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>FAX:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>メモ:</translation>
    </message>
    <message>
        <source>Customer Information</source>
        <translation>顧客情報</translation>
    </message>
    <message>
        <source>Point of Contact:</source>
        <translation>担当者:</translation>
    </message>
    <message>
        <source>Channel List Report</source>
        <translation>チャンネルリストレポート</translation>
    </message>
    <message>
        <source>Model (Band)</source>
        <translation>モデル (バンド)</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>デバイス ID</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>チャンネル名</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Gr : Ch</source>
        <translation>Gr : Ch</translation>
    </message>
    <message>
        <source>Inclusion Group</source>
        <translation>インクルージョングループ</translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
</context>
<context>
    <name>DLConfirm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DLDeviceListChannelRow</name>
    <message>
        <source>A charger label takes at most %1 characters: letters A-Z, digits, blanks and # _ + &amp; - .</source>
        <translation>充電器のラベルは %1 文字まで: 英字 A-Z、数字、空白と # _ + &amp; - . のみ使用できます。</translation>
    </message>
</context>
<context>
    <name>DLDeviceListMoreButton</name>
    <message>
        <source>More tags</source>
        <translation>その他のタグ</translation>
    </message>
</context>
<context>
    <name>DLDeviceListNameInput</name>
    <message>
        <source>A channel name takes at most %1 characters: letters A-Z, digits, blanks and # _ + &amp; - .</source>
        <translation>チャンネル名は %1 文字まで: 英字 A-Z、数字、空白と # _ + &amp; - . のみ使用できます。</translation>
    </message>
</context>
<context>
    <name>DLDeviceListUnitRow</name>
    <message>
        <source>Retain Settings Of :</source>
        <translation>保持する設定 :</translation>
    </message>
    <message>
        <source>    No.</source>
        <translation>    No.</translation>
    </message>
    <message>
        <source>      Name Label</source>
        <translation>      名前ラベル</translation>
    </message>
    <message>
        <source>    Number of Ports</source>
        <translation>    ポート数</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message numerus="yes">
        <source>The choice applies to these %n unit(s); Cancel leaves them unlinked:</source>
        <translation>
            <numerusform>この選択は次の %n 台の機器に適用されます。キャンセルするとリンクされないままです:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DLDeviceProfiles</name>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>More Robust</source>
        <translation>安定性重視</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>More Frequency</source>
        <translation>チャンネル数重視</translation>
    </message>
    <message>
        <source>Channel Spacing</source>
        <translation>チャンネル間隔</translation>
    </message>
    <message>
        <source>Intermodulation Spacing</source>
        <translation>相互変調間隔</translation>
    </message>
    <message>
        <source>Add TX Power</source>
        <translation>送信出力を追加</translation>
    </message>
    <message>
        <source>Intermod source</source>
        <translation>相互変調の発生源</translation>
    </message>
    <message>
        <source>TX Power</source>
        <translation>送信出力</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close device profile</source>
        <translation>デバイスプロファイルを閉じる</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>バンド</translation>
    </message>
    <message>
        <source>Detail Profiles</source>
        <translation>詳細プロファイル</translation>
    </message>
    <message>
        <source>Filter/Intermodulation</source>
        <translation>フィルター/相互変調</translation>
    </message>
    <message>
        <source>Detail Information</source>
        <translation>詳細情報</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>Step Size</source>
        <translation>ステップ幅</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>デバイスの種類</translation>
    </message>
    <message>
        <source>Modulation Type</source>
        <translation>変調方式</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>New Model</source>
        <translation>新規モデル</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>RF Mode</source>
        <translation>RF モード</translation>
    </message>
    <message>
        <source>New Band</source>
        <translation>新規バンド</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>モデルを削除</translation>
    </message>
    <message>
        <source>Can&apos;t open file!</source>
        <translation>ファイルを開けません!</translation>
    </message>
    <message>
        <source> mW</source>
        <translation> mW</translation>
    </message>
    <message>
        <source>Delete TXPower</source>
        <translation>送信出力を削除</translation>
    </message>
    <message>
        <source>Delete specific frequency</source>
        <translation>指定周波数を削除</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>%1 is a built-in profile and cannot be replaced. Give the new band a name of its own.</source>
        <translation>%1 は組み込みのプロファイルのため置き換えられません。新しいバンドには独自の名前を付けてください。</translation>
    </message>
    <message>
        <source>This replaces the profile %1. What the new model leaves empty is kept. Replace it?</source>
        <translation>プロファイル %1 を置き換えます。新しいモデルで空欄の項目は元の値が残ります。置き換えますか？</translation>
    </message>
    <message>
        <source>This band is in use by %1. A plan gives them no frequency while their band is missing.</source>
        <translation>このバンドは%1で使用中です。バンドがない間、プランはそれらに周波数を割り当てません。</translation>
    </message>
    <message>
        <source>These channels lie outside the band %1 as saved: %2. They keep their frequencies until a plan moves them into the band.</source>
        <translation>これらのチャンネルは保存したバンド %1 の範囲外にあります: %2。プランでバンド内に移されるまで、周波数はそのまま保たれます。</translation>
    </message>
</context>
<context>
    <name>DLDeviceProfilesFilter</name>
    <message>
        <source>Filter Selectivity</source>
        <translation>フィルター選択度</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>DLDeviceSetting</name>
    <message>
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Auto Threshold</source>
        <translation>自動スレッショルド</translation>
    </message>
    <message>
        <source>Manual Threshold Level</source>
        <translation>手動スレッショルドレベル</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>バンド</translation>
    </message>
    <message>
        <source>FW Ver</source>
        <translation>FW バージョン</translation>
    </message>
    <message>
        <source>MCU Ver</source>
        <translation>MCU バージョン</translation>
    </message>
    <message>
        <source>DSP Ver</source>
        <translation>DSP バージョン</translation>
    </message>
    <message>
        <source>FPGA Ver</source>
        <translation>FPGA バージョン</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>変調</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Group/Channel</source>
        <translation>グループ/チャンネル</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>TX</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>チャンネル名</translation>
    </message>
    <message>
        <source>Receiver Output Level</source>
        <translation>受信機出力レベル</translation>
    </message>
    <message>
        <source>Squelch</source>
        <translation>スケルチ</translation>
    </message>
    <message>
        <source>Receiver Lock</source>
        <translation>受信機ロック</translation>
    </message>
    <message>
        <source>Backup Frequency</source>
        <translation>バックアップ周波数</translation>
    </message>
    <message>
        <source>AF Meter</source>
        <translation>AF メーター</translation>
    </message>
    <message>
        <source>Antenna Power</source>
        <translation>アンテナ電源</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>表示の明るさ</translation>
    </message>
    <message>
        <source>User Access</source>
        <translation>ユーザーアクセス</translation>
    </message>
    <message>
        <source>Reset to default value</source>
        <translation>初期値に戻す</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Mix Out</source>
        <translation>ミックス出力</translation>
    </message>
    <message>
        <source>Receiver Output Type</source>
        <translation>受信機出力タイプ</translation>
    </message>
    <message>
        <source>RF mode</source>
        <translation>RF モード</translation>
    </message>
    <message>
        <source>User PIN</source>
        <translation>ユーザー PIN</translation>
    </message>
    <message>
        <source>AES256</source>
        <translation>AES256</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>デバイス ID</translation>
    </message>
    <message>
        <source>IP Setting</source>
        <translation>IP 設定</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Gateway Address</source>
        <translation>ゲートウェイアドレス</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>リモートコントロール</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>ポート番号</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Audio Level Notification</source>
        <translation>オーディオレベル通知</translation>
    </message>
    <message>
        <source>Multicast IP Address</source>
        <translation>マルチキャスト IP アドレス</translation>
    </message>
    <message>
        <source>Multicast Port Number</source>
        <translation>マルチキャストポート番号</translation>
    </message>
    <message>
        <source>Syslog</source>
        <translation>Syslog</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Allow Discovery</source>
        <translation>検出を許可</translation>
    </message>
    <message>
        <source>NTP Setting</source>
        <translation>NTP 設定</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>サーバーアドレス</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Daylight Saving Time</source>
        <translation>夏時間</translation>
    </message>
    <message>
        <source>Start Date &amp; Time</source>
        <translation>開始日時</translation>
    </message>
    <message>
        <source>End Date &amp; Time</source>
        <translation>終了日時</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC アドレス</translation>
    </message>
    <message>
        <source>CH/Gr</source>
        <translation>CH/Gr</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>RF Power</source>
        <translation>RF 出力</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>Sens.</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>HPF</source>
        <translation>HPF</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
</context>
<context>
    <name>DLDeviceSettingCharger</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Charge Rate Notification</source>
        <translation>充電率通知</translation>
    </message>
    <message>
        <source>Charge Time Notification</source>
        <translation>充電時間通知</translation>
    </message>
    <message>
        <source>Name Label</source>
        <translation>名前ラベル</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>モデル:</translation>
    </message>
    <message>
        <source>MCU Ver:</source>
        <translation>MCU バージョン:</translation>
    </message>
</context>
<context>
    <name>DLDeviceSettingSystemChannel</name>
    <message>
        <source>A channel name takes at most %1 characters: letters A-Z, digits, blanks and # _ + &amp; - .</source>
        <translation>チャンネル名は %1 文字まで: 英字 A-Z、数字、空白と # _ + &amp; - . のみ使用できます。</translation>
    </message>
</context>
<context>
    <name>DLLimitFunctionPwd</name>
    <message>
        <source>Input Password</source>
        <translation>パスワード入力</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Error !</source>
        <translation>エラー!</translation>
    </message>
    <message>
        <source>Your password is not correct</source>
        <translation>パスワードが正しくありません</translation>
    </message>
</context>
<context>
    <name>DLMessage</name>
    <message>
        <source></source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DLMonitorSetting</name>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>並べて表示</translation>
    </message>
    <message>
        <source>Monitor Position</source>
        <translation>モニター位置</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Monitor pages</source>
        <translation>モニターページ</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>モニター名</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Background style</source>
        <translation>背景スタイル</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>Monitor </source>
        <translation>モニター </translation>
    </message>
    <message>
        <source>Add monitor</source>
        <translation>モニターを追加</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All monitor pages</source>
        <translation>すべてのモニターページ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>A page name takes at most %1 characters, ASCII only: no accented letters, symbols or Japanese.</source>
        <translation>ページ名は %1 文字までの ASCII 文字のみ使用できます (アクセント付き文字、記号、日本語は使用できません)。</translation>
    </message>
</context>
<context>
    <name>DLPreferencesScreen</name>
    <message>
        <source>Close Preferences</source>
        <translation>環境設定を閉じる</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートの確認</translation>
    </message>
    <message>
        <source>Automatically (on Startup)</source>
        <translation>自動 (起動時)</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Directory to save Spectrall Installer</source>
        <translation>Spectrall インストーラーの保存先</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>DLProjectProperties</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>モニター</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Error !</source>
        <translation>エラー!</translation>
    </message>
    <message>
        <source>Password must have from 4 to 8 characters</source>
        <translation>パスワードは 4～8 文字にしてください</translation>
    </message>
    <message>
        <source>User Access</source>
        <translation>ユーザーアクセス</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Access Permission</source>
        <translation>アクセス権限</translation>
    </message>
    <message>
        <source>Edit Function</source>
        <translation>編集機能</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>デバイスリスト</translation>
    </message>
    <message>
        <source>Monitor </source>
        <translation>モニター </translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Default Monitor Window</source>
        <translation>既定のモニターウィンドウ</translation>
    </message>
    <message>
        <source>Monitor Page Name</source>
        <translation>モニターページ名</translation>
    </message>
    <message>
        <source>Multi-Point Receiver</source>
        <translation>マルチポイント受信機</translation>
    </message>
    <message>
        <source>Enable Multi-Point Receiver Function</source>
        <translation>マルチポイント受信機機能を有効にする</translation>
    </message>
    <message>
        <source>Alerts &amp; Logging Description</source>
        <translation>アラートとログの説明</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>アラート</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>ログ記録</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Low Battery (bars)</source>
        <translation>バッテリー残量低下 (目盛)</translation>
    </message>
    <message>
        <source>bars</source>
        <translation>目盛</translation>
    </message>
    <message>
        <source>Low RF Signal</source>
        <translation>RF 信号低下</translation>
    </message>
    <message>
        <source>dBm</source>
        <translation>dBm</translation>
    </message>
    <message>
        <source>TX Mute</source>
        <translation>TX ミュート</translation>
    </message>
    <message>
        <source>RX Mute</source>
        <translation>RX ミュート</translation>
    </message>
    <message>
        <source>Antenna Overcurrent</source>
        <translation>アンテナ過電流</translation>
    </message>
    <message>
        <source>AF Overload</source>
        <translation>AF オーバーロード</translation>
    </message>
    <message>
        <source>Interference Alert</source>
        <translation>干渉アラート</translation>
    </message>
    <message>
        <source>Switch to Backup Frequency</source>
        <translation>バックアップ周波数への切替</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Power ON/OFF (RX)</source>
        <translation>電源オン/オフ (RX)</translation>
    </message>
    <message>
        <source>Device Detection</source>
        <translation>デバイス検出</translation>
    </message>
    <message>
        <source>Change Frequency</source>
        <translation>周波数変更</translation>
    </message>
    <message>
        <source>Charging Status</source>
        <translation>充電状態</translation>
    </message>
    <message>
        <source>Temp Alert</source>
        <translation>温度アラート</translation>
    </message>
    <message>
        <source>Event Logging Setting</source>
        <translation>イベントログ設定</translation>
    </message>
    <message>
        <source>Maximum File Size (MB)</source>
        <translation>最大ファイルサイズ (MB)</translation>
    </message>
    <message>
        <source>Maximum File Duration (hrs)</source>
        <translation>最大記録時間 (時間)</translation>
    </message>
    <message>
        <source>Maximum Days to Keep Files</source>
        <translation>ファイル保存日数の上限</translation>
    </message>
    <message>
        <source>Project Information</source>
        <translation>プロジェクト情報</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>プロジェクト名</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>顧客名</translation>
    </message>
    <message>
        <source>Point of Contact</source>
        <translation>担当者</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>Phone 1</source>
        <translation>電話 1</translation>
    </message>
    <message>
        <source>Phone 2</source>
        <translation>電話 2</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>FAX</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Venue Information</source>
        <translation>会場情報</translation>
    </message>
    <message>
        <source>Name </source>
        <translation>名前 </translation>
    </message>
    <message>
        <source>Street Address</source>
        <translation>番地</translation>
    </message>
    <message>
        <source>City</source>
        <translation>市区町村</translation>
    </message>
    <message>
        <source>State</source>
        <translation>都道府県/州</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>郵便番号</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>Close Project Properties</source>
        <translation>プロジェクトのプロパティを閉じる</translation>
    </message>
</context>
<context>
    <name>DLQuickCheck</name>
    <message>
        <source>Select Device</source>
        <translation>デバイスを選択</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>バンド</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Model/Band</source>
        <translation>モデル/バンド</translation>
    </message>
    <message>
        <source>Frequency Range</source>
        <translation>周波数範囲</translation>
    </message>
    <message>
        <source>Number of Open Channels</source>
        <translation>空きチャンネル数</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>DLSpectrallUpdates</name>
    <message>
        <source>Checking New version...</source>
        <translation>新しいバージョンを確認中...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Update Found</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source> Current version(</source>
        <translation> 現在のバージョン (</translation>
    </message>
    <message>
        <source>) is latest </source>
        <translation>) は最新です </translation>
    </message>
    <message>
        <source>Could not check for a new version.</source>
        <translation>新しいバージョンを確認できませんでした。</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message>
        <source>Update Software?</source>
        <translation>ソフトウェアを更新しますか?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>This program cannot install updates.</source>
        <translation>このプログラムはアップデートをインストールできません。</translation>
    </message>
    <message>
        <source>The installation folder cannot be changed by this program:</source>
        <translation>インストール先のフォルダーはこのプログラムから変更できません:</translation>
    </message>
    <message>
        <source>The update was saved in:</source>
        <translation>アップデートの保存先:</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>更新中...</translation>
    </message>
    <message>
        <source>The updater could not be started.</source>
        <translation>アップデーターを起動できませんでした。</translation>
    </message>
    <message>
        <source>Please check the internet connection.</source>
        <translation>インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>The update could not be downloaded.</source>
        <translation>アップデートをダウンロードできませんでした。</translation>
    </message>
    <message>
        <source>The update could not be prepared.</source>
        <translation>アップデートを準備できませんでした。</translation>
    </message>
</context>
<context>
    <name>DLUnmatchedDetectedDevice</name>
    <message>
        <source>Model Name (Band)</source>
        <translation>モデル名 (バンド)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
</context>
<context>
    <name>DLWaitingReportPDF</name>
    <message>
        <source>Processing...</source>
        <translation>処理中...</translation>
    </message>
</context>
<context>
    <name>DLWalkTest</name>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Sel RX</source>
        <translation>RX 選択</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Diversity</source>
        <translation>ダイバーシティ</translation>
    </message>
    <message>
        <source>ANT A</source>
        <translation>ANT A</translation>
    </message>
    <message>
        <source>ANT B</source>
        <translation>ANT B</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Time </source>
        <translation>時間 </translation>
    </message>
    <message>
        <source>Model Name(Band)</source>
        <translation>モデル名 (バンド)</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>チャンネル名</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Tx PWR</source>
        <translation>Tx 出力</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Portable Document Format (*.pdf *.PDF)</source>
        <translation>PDF ファイル (*.pdf *.PDF)</translation>
    </message>
    <message>
        <source>Walk test file (*.json *.JSON)</source>
        <translation>ウォークテストファイル (*.json *.JSON)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>DLWarningIndicator</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DataBaseManager</name>
    <message>
        <source>The settings file %1 is not a plain file of at most %2 MiB (it is a pipe, a device, a folder or larger), so it is not opened.</source>
        <translation>設定ファイル %1 は %2 MiB 以下の通常のファイルではない（パイプ、デバイス、フォルダー、またはそれより大きい）ため、開きません。</translation>
    </message>
    <message>
        <source>The settings file %1 does not fit this Spectrall: its table %2 lacks the columns %3, which cannot be added.</source>
        <translation>設定ファイル %1 はこの Spectrall に合いません: テーブル %2 に列 %3 がなく、追加できません。</translation>
    </message>
    <message>
        <source>The settings file %1 lacked the columns %2 of its table %3 (an older or damaged file): they were added, and the %4 rows stored there hold empty values in them.</source>
        <translation>設定ファイル %1 のテーブル %3 に列 %2 がありませんでした（古いか壊れたファイル）: 列を追加しましたが、そこに保存されている %4 行のその列は空の値です。</translation>
    </message>
    <message>
        <source>Those TV channel settings are listed without their TV channels; import them again or set their channels anew.</source>
        <translation>これらの TV チャンネル設定は TV チャンネルなしで表示されます。もう一度インポートするか、チャンネルを設定し直してください。</translation>
    </message>
    <message>
        <source>Spectrall starts with its default settings, leaves the file as it is, and changes made in this session are not saved.</source>
        <translation>Spectrall は既定の設定で起動します。ファイルはそのまま残し、このセッションでの変更は保存されません。</translation>
    </message>
    <message>
        <source>The settings file %1 is locked by another program.</source>
        <translation>設定ファイル %1 は別のプログラムにロックされています。</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged: %2. Its model profiles, tags, preferences and TV channel settings are not read.</source>
        <translation>設定ファイル %1 は破損しています: %2。そのモデルプロファイル、タグ、環境設定、TV チャンネル設定は読み込まれません。</translation>
    </message>
    <message>
        <source>The settings file %1 is not a database.</source>
        <translation>設定ファイル %1 はデータベースではありません。</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be opened: %2.</source>
        <translation>設定ファイル %1 を開けません: %2。</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only. Spectrall starts with what it holds, and changes made in this session are not saved.</source>
        <translation>設定ファイル %1 は読み取り専用です。Spectrall はその内容で起動し、このセッションでの変更は保存されません。</translation>
    </message>
    <message>
        <source>The settings file %1 is in use by another program; waiting for it...</source>
        <translation>設定ファイル %1 は別のプログラムが使用中です。解放を待っています...</translation>
    </message>
    <message>
        <source>If it is still in use after %1 seconds, Spectrall starts with its default settings, leaves the file as it is, and changes made in this session are not saved.</source>
        <translation>%1 秒後もまだ使用中の場合、Spectrall は既定の設定で起動します。ファイルはそのまま残し、このセッションでの変更は保存されません。</translation>
    </message>
    <message>
        <source>The settings file %1 lacked the columns %2 of its table %3 (an older or damaged file): they were added, and the preferences stored there take their default values in them.</source>
        <translation>設定ファイル %1 のテーブル %3 に列 %2 がありませんでした（古いか壊れたファイル）: 列を追加し、そこに保存されている環境設定のその列には既定値を入れました。</translation>
    </message>
    <message>
        <source>The settings file %1 lacked the columns %2 of its table %3 (an older or damaged file): they were added; the table held no rows, so nothing stored was lost.</source>
        <translation>設定ファイル %1 のテーブル %3 に列 %2 がありませんでした（古いか壊れたファイル）: 列を追加しました。テーブルには行がなかったため、保存されていた内容は失われていません。</translation>
    </message>
</context>
<context>
    <name>DataFileGuard</name>
    <message>
        <source>The file %1 is not a plain file (it is a pipe, a device, a folder or a link that leads to one), so Spectrall does not read it.</source>
        <translation>ファイル %1 は通常のファイルではない（パイプ、デバイス、フォルダー、またはそれらへのリンク）ため、Spectrall は読み込みません。</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 KiB, so Spectrall does not read it.</source>
        <translation>ファイル %1 は %2 KiB より大きいため、Spectrall は読み込みません。</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Spectrall starts without it, and does not keep a second Spectrall off this data folder.</source>
        <translation>Spectrall はこのファイルを使わずに起動し、このデータフォルダーで 2 つ目の Spectrall が起動するのを防ぎません。</translation>
    </message>
    <message>
        <source>The data folder %1 is read-only: Spectrall starts with what it holds, and changes made in this session are not saved.</source>
        <translation>データフォルダー %1 は読み取り専用です。Spectrall はその内容で起動し、このセッションでの変更は保存されません。</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by another Spectrall. Spectrall does not start a second time on the same folder: close the other Spectrall and start again.</source>
        <translation>データフォルダー %1 は別の Spectrall が使用中です。同じフォルダーで Spectrall を二重に起動することはできません。もう一方の Spectrall を閉じてから起動し直してください。</translation>
    </message>
</context>
<context>
    <name>DeviceSettingDefaultModel</name>
    <message>
        <source>Unlock</source>
        <translation>アンロック</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Free Tuning</source>
        <translation>フリーチューニング</translation>
    </message>
    <message>
        <source>Group Only</source>
        <translation>グループのみ</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Inst</source>
        <translation>楽器</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>中</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>アンロック</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Alkaline</source>
        <translation>アルカリ</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ノーマル</translation>
    </message>
    <message>
        <source>HD Mode</source>
        <translation>HDモード</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>ライン</translation>
    </message>
</context>
<context>
    <name>FCChannelListRow</name>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>mW</source>
        <translation>mW</translation>
    </message>
</context>
<context>
    <name>FCChannelListTab</name>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source>Concerned</source>
        <translation>該当</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>ModelName(Band)</source>
        <translation>モデル名 (バンド)</translation>
    </message>
    <message>
        <source>Stability</source>
        <translation>安定性</translation>
    </message>
</context>
<context>
    <name>FCChannelTab</name>
    <message>
        <source>#tags</source>
        <translation>#タグ</translation>
    </message>
    <message>
        <source>and</source>
        <translation>かつ</translation>
    </message>
    <message>
        <source>or</source>
        <translation>または</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Model Name (Band)</source>
        <translation>モデル名 (バンド)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>チャンネル名</translation>
    </message>
    <message>
        <source>Group/Channel</source>
        <translation>グループ/Ch</translation>
    </message>
    <message>
        <source>Multi Point</source>
        <translation>マルチポイント</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>TX Power</source>
        <translation>送信出力</translation>
    </message>
    <message>
        <source>Stability</source>
        <translation>安定性</translation>
    </message>
    <message>
        <source>Inclusion Group</source>
        <translation>インクルージョングループ</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <source>Channel Tags</source>
        <translation>チャンネルタグ</translation>
    </message>
    <message>
        <source>Frequency Check Result</source>
        <translation>周波数チェック結果</translation>
    </message>
    <message>
        <source>Please calculate Frequency Coordination</source>
        <translation>周波数コーディネーションを計算してください</translation>
    </message>
    <message>
        <source>The frequency must be from %1 to %2 MHz</source>
        <translation>周波数は %1 ～ %2 MHz の範囲で入力してください</translation>
    </message>
    <message>
        <source>No interference found</source>
        <translation>干渉は見つかりませんでした</translation>
    </message>
</context>
<context>
    <name>FCExclusion</name>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>IM</source>
        <translation>IM</translation>
    </message>
    <message>
        <source>Model Profile</source>
        <translation>モデルプロファイル</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>備考</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Show TV Ch Settings</source>
        <translation>TV チャンネル設定を表示</translation>
    </message>
    <message>
        <source>Show RF Scan Results</source>
        <translation>RF スキャン結果を表示</translation>
    </message>
    <message>
        <source>Close exclusion</source>
        <translation>除外を閉じる</translation>
    </message>
    <message>
        <source>Select Model Profile</source>
        <translation>モデルプロファイルを選択</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>バンド</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The file holds %1 exclusions, more than the list can hold. The first %2 were imported.</source>
        <translation>ファイルには %1 件の除外がありますが、リストに入りきりません。最初の %2 件をインポートしました。</translation>
    </message>
    <message>
        <source>Rows of RF scan results or TV channels left out: %1. This project has no RF scan result or TV channel at their frequencies.</source>
        <translation>インポートされなかった RF スキャン結果または TV チャンネルの行: %1 件。このプロジェクトにはその周波数の RF スキャン結果または TV チャンネルがありません。</translation>
    </message>
</context>
<context>
    <name>FCFrequencyPlan</name>
    <message>
        <source>Frequency Plan</source>
        <translation>周波数プラン</translation>
    </message>
    <message>
        <source>Frequency List</source>
        <translation>周波数リスト</translation>
    </message>
    <message>
        <source>Channel Num</source>
        <translation>チャンネル数</translation>
    </message>
    <message>
        <source>Concerned Channel</source>
        <translation>該当チャンネル</translation>
    </message>
    <message>
        <source>Spacing List</source>
        <translation>間隔リスト</translation>
    </message>
    <message>
        <source>TX-TX IM Check</source>
        <translation>TX-TX IM チェック</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>チャンネル名</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>ModelName(Band)</source>
        <translation>モデル名 (バンド)</translation>
    </message>
    <message>
        <source>Stability</source>
        <translation>安定性</translation>
    </message>
    <message>
        <source>History#1</source>
        <translation>履歴#1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>Duplicate Name</source>
        <translation>名前の重複</translation>
    </message>
    <message>
        <source>Delete history</source>
        <translation>履歴を削除</translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source>The calculation gave no channel a frequency: there is no new result to apply.</source>
        <translation>計算でどのチャンネルにも周波数が割り当てられませんでした。適用できる新しい結果はありません。</translation>
    </message>
    <message>
        <source>%1 of the %2 channels have no frequency in this result. Applying it leaves them without a frequency.</source>
        <translation>この結果では %2 チャンネル中 %1 チャンネルに周波数がありません。適用すると、それらのチャンネルは周波数なしのままになります。</translation>
    </message>
    <message>
        <source>Applying this result brings back channels deleted from the channel list: %1.</source>
        <translation>この結果を適用すると、チャンネルリストから削除したチャンネルが戻ります: %1。</translation>
    </message>
    <message>
        <source>Applying this result takes channels out of the channel list: %1.</source>
        <translation>この結果を適用すると、次のチャンネルがチャンネルリストから外れます: %1。</translation>
    </message>
    <message>
        <source>The band has no free frequency left: it is closed by %1.</source>
        <translation>帯域に空いている周波数が残っていません。%1によって塞がれています。</translation>
    </message>
    <message>
        <source>Part of the band is closed by %1.</source>
        <translation>帯域の一部が%1によって塞がれています。</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>TVチャンネル</translation>
    </message>
    <message>
        <source>exclusions</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>RF scan results</source>
        <translation>RFスキャン結果</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>No device profile holds the band of %1: they get no frequency.</source>
        <translation>%1のバンドを持つデバイスプロファイルがありません: 周波数は割り当てられません。</translation>
    </message>
</context>
<context>
    <name>FCInclusion</name>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>TV Ch</source>
        <translation>TV Ch</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>備考</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Close inclusion</source>
        <translation>インクルージョンを閉じる</translation>
    </message>
    <message>
        <source>The file holds %1 inclusions, more than the list can hold. The first %2 were imported.</source>
        <translation>ファイルには %1 件のインクルージョンがありますが、リストに入りきりません。最初の %2 件をインポートしました。</translation>
    </message>
    <message>
        <source>%1 - %2 MHz is narrower than one step of %3 MHz: the start and the end of an inclusion must be at least %3 MHz apart.</source>
        <translation>%1 - %2 MHz は 1 ステップ (%3 MHz) より狭くなっています。インクルージョンの開始と終了は %3 MHz 以上離してください。</translation>
    </message>
</context>
<context>
    <name>FCTVChannelSetting</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>地域</translation>
    </message>
    <message>
        <source>Country / Region</source>
        <translation>国 / 地域</translation>
    </message>
    <message>
        <source>State</source>
        <translation>都道府県/州</translation>
    </message>
    <message>
        <source>City</source>
        <translation>市区町村</translation>
    </message>
    <message>
        <source>Guard Band</source>
        <translation>ガードバンド</translation>
    </message>
    <message>
        <source>TV Channel</source>
        <translation>TV チャンネル</translation>
    </message>
    <message>
        <source>Frequency Range</source>
        <translation>周波数範囲</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>FCUserScan</name>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Sel Rx</source>
        <translation>Rx 選択</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>RF Explorer</source>
        <translation>RF エクスプローラー</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Repeat Scan</source>
        <translation>スキャンを繰り返す</translation>
    </message>
    <message>
        <source>Select Model Profile</source>
        <translation>モデルプロファイルを選択</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Band Name</source>
        <translation>バンド名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>IM</source>
        <translation>IM</translation>
    </message>
    <message>
        <source>Model Profile</source>
        <translation>モデルプロファイル</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>RF scan file (*.json *.JSON)</source>
        <translation>RF スキャンファイル (*.json *.JSON)</translation>
    </message>
    <message>
        <source>Spectrum text (*.csv *.CSV *.txt)</source>
        <translation>スペクトラムテキスト (*.csv *.CSV *.txt)</translation>
    </message>
    <message>
        <source>The file holds %1 scan points, more than the chart and the frequency plan can use (%2: one a kHz from 150 to 2000 MHz). It was not imported.</source>
        <translation>ファイルには %1 点のスキャンポイントがあり、チャートと周波数プランで扱える数（%2：150〜2000 MHz で 1 kHz ごとに 1 点）を超えています。インポートしませんでした。</translation>
    </message>
    <message>
        <source>The scan holds %1 ranges above the threshold, more than the list can hold. The first %2 are listed.</source>
        <translation>スキャンにはしきい値を超える範囲が %1 個あり、リストに表示できる数を超えています。最初の %2 個を表示しています。</translation>
    </message>
</context>
<context>
    <name>KitControls</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>表示/非表示</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>並べ替え順</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>タグを追加</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>タグを削除</translation>
    </message>
    <message>
        <source>Intermodulation source</source>
        <translation>相互変調の発生源</translation>
    </message>
    <message>
        <source>Audio level mark</source>
        <translation>オーディオレベルの目印</translation>
    </message>
    <message>
        <source>Open list</source>
        <translation>リストを開く</translation>
    </message>
</context>
<context>
    <name>MFDeviceListTab</name>
    <message>
        <source>Identify</source>
        <translation>識別</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Model Name (Band)</source>
        <translation>モデル名 (バンド)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Multipoint</source>
        <translation>マルチポイント</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>    Rx</source>
        <translation>    Rx</translation>
    </message>
    <message>
        <source>    Channel Name</source>
        <translation>    チャンネル名</translation>
    </message>
    <message>
        <source>    Frequency</source>
        <translation>    周波数</translation>
    </message>
    <message>
        <source>    Group/Channel</source>
        <translation>    グループ/チャンネル</translation>
    </message>
    <message>
        <source>    Multi Point</source>
        <translation>    マルチポイント</translation>
    </message>
    <message>
        <source>    Inclusion Group</source>
        <translation>    インクルージョングループ</translation>
    </message>
    <message>
        <source>    Tags</source>
        <translation>    タグ</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>リンク解除</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Software (Exclude Network Settings)</source>
        <translation>ソフトウェア (ネットワーク設定を除く)</translation>
    </message>
    <message>
        <source>Device (Exclude Frequency Settings)</source>
        <translation>デバイス (周波数設定を除く)</translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>#tags</source>
        <translation>#タグ</translation>
    </message>
    <message>
        <source>and</source>
        <translation>かつ</translation>
    </message>
    <message>
        <source>or</source>
        <translation>または</translation>
    </message>
    <message>
        <source>Model/Band of the devices should be the same when setting Multipoint</source>
        <translation>マルチポイントを設定するには、デバイスのモデル/バンドが同じである必要があります</translation>
    </message>
    <message>
        <source>You cannot set Multipoint when AES setting is ON.</source>
        <translation>AES 設定がオンのときはマルチポイントを設定できません。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>MFFrequencyCoordinationTab</name>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>TV Ch Setting</source>
        <translation>TV Ch 設定</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>Inclusions</source>
        <translation>インクルージョン</translation>
    </message>
    <message>
        <source>RF Scan</source>
        <translation>RF スキャン</translation>
    </message>
    <message>
        <source>Max Channel</source>
        <translation>最大チャンネル</translation>
    </message>
    <message>
        <source>Freq Check</source>
        <translation>周波数チェック</translation>
    </message>
    <message>
        <source>Freq Plan</source>
        <translation>周波数プラン</translation>
    </message>
    <message>
        <source>Spectrum Analyzer</source>
        <translation>スペクトラムアナライザー</translation>
    </message>
    <message>
        <source>TV Channel Setting</source>
        <translation>TV チャンネル設定</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Frequency Plan</source>
        <translation>周波数プラン</translation>
    </message>
    <message>
        <source>Model(Band)</source>
        <translation>モデル (バンド)</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>周波数範囲</translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>応答なし</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>未送信</translation>
    </message>
</context>
<context>
    <name>MFMonitorTab</name>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
</context>
<context>
    <name>MFSplash</name>
    <message>
        <source>ver.</source>
        <translation>ver.</translation>
    </message>
    <message>
        <source>© Brennick. All rights reserved; not to be passed on.</source>
        <translation>© Brennick. All rights reserved; not to be passed on.</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>起動中</translation>
    </message>
</context>
<context>
    <name>MainProjectBoxes</name>
    <message>
        <source> - New Project</source>
        <translation> - 新規プロジェクト</translation>
    </message>
</context>
<context>
    <name>MonitorLog</name>
    <message>
        <source>, %1 Remaining battery is %2 bar or less</source>
        <translation>, %1 バッテリー残量が %2 目盛以下です</translation>
    </message>
    <message>
        <source>, %1 RSSI is %2 dBm or less</source>
        <translation>, %1 RSSI が %2 dBm 以下です</translation>
    </message>
    <message>
        <source>, %1 Tx mute on</source>
        <translation>, %1 Tx ミュート オン</translation>
    </message>
    <message>
        <source>, %1 Tx unmute</source>
        <translation>, %1 Tx ミュート解除</translation>
    </message>
    <message>
        <source>, %1 Receiver mute ( Squelch )</source>
        <translation>, %1 受信機ミュート (スケルチ)</translation>
    </message>
    <message>
        <source>, %1 Receiver mute ( Busy )</source>
        <translation>, %1 受信機ミュート (ビジー)</translation>
    </message>
    <message>
        <source>, %1 Receiver remote mute</source>
        <translation>, %1 受信機リモートミュート</translation>
    </message>
    <message>
        <source>, %1 Receiver mute because monitor mode is in use</source>
        <translation>, %1 モニターモード使用中のため受信機ミュート</translation>
    </message>
    <message>
        <source>, %1 Frequency is changed to %2MHz </source>
        <translation>, %1 周波数が %2MHz に変更されました </translation>
    </message>
    <message>
        <source>, Antenna power overload</source>
        <translation>, アンテナ電源過負荷</translation>
    </message>
    <message>
        <source>, %1 AF overload</source>
        <translation>, %1 AF オーバーロード</translation>
    </message>
    <message>
        <source>, %1 Interference (High)</source>
        <translation>, %1 干渉 (高)</translation>
    </message>
    <message>
        <source>, %1 Interference (Low)</source>
        <translation>, %1 干渉 (低)</translation>
    </message>
    <message>
        <source>, Temperature alert %1</source>
        <translation>, 温度アラート %1</translation>
    </message>
    <message>
        <source>, %1 Backup frequency actuated</source>
        <translation>, %1 バックアップ周波数に切り替わりました</translation>
    </message>
    <message>
        <source>, Reboot</source>
        <translation>, 再起動</translation>
    </message>
    <message>
        <source>, Power on</source>
        <translation>, 電源オン</translation>
    </message>
    <message>
        <source>, Power off</source>
        <translation>, 電源オフ</translation>
    </message>
    <message>
        <source>, %1 detected</source>
        <translation>, %1 を検出</translation>
    </message>
    <message>
        <source>, Charge start</source>
        <translation>, 充電開始</translation>
    </message>
    <message>
        <source>, Charge complete</source>
        <translation>, 充電完了</translation>
    </message>
    <message>
        <source>, Charge error</source>
        <translation>, 充電エラー</translation>
    </message>
    <message>
        <source>, Linked unit error</source>
        <translation>, リンク機器エラー</translation>
    </message>
    <message>
        <source>, %1 Rx unmute</source>
        <translation>, %1 Rx ミュート解除</translation>
    </message>
</context>
<context>
    <name>MultiPointSettingFile</name>
    <message>
        <source>Multipoint switching uses its default settings.</source>
        <translation>マルチポイント切り替えは既定の設定を使用します。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>channel %1</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <source>unit %1 %2</source>
        <translation>ユニット %1 %2</translation>
    </message>
</context>
<context>
    <name>SWAddTag</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SWColorPicker</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SWDeleteUnit</name>
    <message>
        <source>Delete device</source>
        <translation>デバイスを削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SWImportChannel</name>
    <message>
        <source>Tags &amp; Multi Point</source>
        <translation>タグとマルチポイント</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>デバイスリスト</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Model Name (Band)</source>
        <translation>モデル名 (バンド)</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Alerts are no longer written to the alert log: its folder %1 is full or cannot be written. They are still shown in the Monitor tab.</source>
        <translation>アラートはアラートログに書き込まれなくなりました: フォルダー %1 の空き容量がないか、書き込めません。アラートは引き続きモニタータブに表示されます。</translation>
    </message>
    <message>
        <source>Wireless Microphone</source>
        <translation>ワイヤレスマイク</translation>
    </message>
    <message>
        <source>Battery Charger</source>
        <translation>バッテリー充電器</translation>
    </message>
    <message>
        <source>In-Ear Monitor</source>
        <translation>インイヤーモニター</translation>
    </message>
    <message>
        <source>Unsynced Devices</source>
        <translation>未同期のデバイス</translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>Frequency Plan</source>
        <translation>周波数プラン</translation>
    </message>
    <message>
        <source>Start Calculate</source>
        <translation>計算開始</translation>
    </message>
    <message>
        <source>Inclusions</source>
        <translation>インクルージョン</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>RF Scan</source>
        <translation>RF スキャン</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>デバイスを追加</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>チャンネルを追加</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>TV Channel Setting</source>
        <translation>TV チャンネル設定</translation>
    </message>
    <message>
        <source>Import Channel</source>
        <translation>チャンネルをインポート</translation>
    </message>
    <message>
        <source>Select Rx</source>
        <translation>Rx を選択</translation>
    </message>
    <message>
        <source>Max Channel Calculation</source>
        <translation>最大チャンネル数の計算</translation>
    </message>
    <message>
        <source>Cable Loss Calculation Tool</source>
        <translation>ケーブルロス計算ツール</translation>
    </message>
    <message>
        <source>Device Profiles</source>
        <translation>デバイスプロファイル</translation>
    </message>
    <message>
        <source>Spectrall Updates</source>
        <translation>Spectrall のアップデート</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Preferences Screen</source>
        <translation>環境設定画面</translation>
    </message>
    <message>
        <source>Timed Walk Test</source>
        <translation>タイマー付きウォークテスト</translation>
    </message>
    <message>
        <source>Project Properties</source>
        <translation>プロジェクトのプロパティ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Monitor setting</source>
        <translation>モニター設定</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>アラート</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>ユーザー定義</translation>
    </message>
    <message>
        <source>Frequencies Above Threshold</source>
        <translation>しきい値を超える周波数</translation>
    </message>
    <message>
        <source>Deploy</source>
        <translation>デプロイ</translation>
    </message>
    <message>
        <source>Are you Sure?</source>
        <translation>よろしいですか?</translation>
    </message>
    <message>
        <source>Sync Devices</source>
        <translation>デバイスの同期</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>フォルダーを選択してください</translation>
    </message>
    <message>
        <source>Please choose a file to export</source>
        <translation>エクスポートするファイルを選択してください</translation>
    </message>
    <message>
        <source>Please choose a file to import</source>
        <translation>インポートするファイルを選択してください</translation>
    </message>
    <message>
        <source>Do you want to change frequencies of all the devices in the Multipoint group?</source>
        <translation>マルチポイントグループ内のすべてのデバイスの周波数を変更しますか?</translation>
    </message>
    <message>
        <source>Value of NTPPort is not valid</source>
        <translation>NTP ポートの値が無効です</translation>
    </message>
    <message>
        <source>Value of port from 0 to </source>
        <translation>ポートの値の範囲は 0 から </translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>IP Address is not valid</source>
        <translation>IP アドレスが無効です</translation>
    </message>
    <message>
        <source>IP Address have to begin from 0.0.0.1</source>
        <translation>IP アドレスは 0.0.0.1 以上にしてください</translation>
    </message>
    <message>
        <source>Subnetmask is not valid</source>
        <translation>サブネットマスクが無効です</translation>
    </message>
    <message>
        <source>Subnetmask have to begin from 0.0.0.1</source>
        <translation>サブネットマスクは 0.0.0.1 以上にしてください</translation>
    </message>
    <message>
        <source>Gateway is not valid</source>
        <translation>ゲートウェイが無効です</translation>
    </message>
    <message>
        <source>Gateway have to begin from 0.0.0.1</source>
        <translation>ゲートウェイは 0.0.0.1 以上にしてください</translation>
    </message>
    <message>
        <source>Multicast IP Address is not valid</source>
        <translation>マルチキャスト IP アドレスが無効です</translation>
    </message>
    <message>
        <source>Multicast IP Address have to begin from 0.0.0.1</source>
        <translation>マルチキャスト IP アドレスは 0.0.0.1 以上にしてください</translation>
    </message>
    <message>
        <source>NTP Server Address is not valid</source>
        <translation>NTP サーバーアドレスが無効です</translation>
    </message>
    <message>
        <source>NTP Server Address have to begin from 0.0.0.1</source>
        <translation>NTP サーバーアドレスは 0.0.0.1 以上にしてください</translation>
    </message>
    <message>
        <source>Same name already in use</source>
        <translation>同じ名前が既に使われています</translation>
    </message>
    <message>
        <source>Delete monitor</source>
        <translation>モニターを削除</translation>
    </message>
    <message>
        <source>Are you sure to delete this item?</source>
        <translation>この項目を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure to close this window without saving?</source>
        <translation>保存せずにこのウィンドウを閉じてもよろしいですか?</translation>
    </message>
    <message>
        <source>Export success!</source>
        <translation>エクスポートしました!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Do you want to close window without applying?</source>
        <translation>適用せずにウィンドウを閉じますか?</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>名前が重複しています</translation>
    </message>
    <message>
        <source>Send success</source>
        <translation>送信しました</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新に失敗しました</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>更新しました</translation>
    </message>
    <message>
        <source>Input parameters are invalid</source>
        <translation>入力値が無効です</translation>
    </message>
    <message>
        <source>Do you want to update this?</source>
        <translation>更新しますか?</translation>
    </message>
    <message>
        <source>Please check item you want to export!</source>
        <translation>エクスポートする項目にチェックを入れてください!</translation>
    </message>
    <message>
        <source>Frequency Start is invalid</source>
        <translation>開始周波数が無効です</translation>
    </message>
    <message>
        <source>Frequency End is invalid</source>
        <translation>終了周波数が無効です</translation>
    </message>
    <message>
        <source>Frequency Range</source>
        <translation>周波数範囲</translation>
    </message>
    <message>
        <source>The monitor page name cannot be blank</source>
        <translation>モニターページ名は空欄にできません</translation>
    </message>
    <message>
        <source>Monitor&apos;s name is invalid</source>
        <translation>モニター名が無効です</translation>
    </message>
    <message>
        <source>Don&apos;t exist any item in inclusion list!</source>
        <translation>インクルージョンリストに項目がありません!</translation>
    </message>
    <message>
        <source>Don&apos;t exist any item in exclusion list!</source>
        <translation>除外リストに項目がありません!</translation>
    </message>
    <message>
        <source>It exceeds the max number of histories.
Please delete several histories</source>
        <translation>履歴の上限数を超えています。
履歴をいくつか削除してください</translation>
    </message>
    <message>
        <source>Limit of histories</source>
        <translation>履歴の上限</translation>
    </message>
    <message>
        <source>It exceeds the max number of comments.
You can delete some comments and try again.</source>
        <translation>コメントの上限数を超えています。
コメントをいくつか削除してからやり直してください。</translation>
    </message>
    <message>
        <source>Number of comments</source>
        <translation>コメント数</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>デバイスの再起動</translation>
    </message>
    <message>
        <source>You must reboot the device to apply this setting. 
Do you want to reboot it now?</source>
        <translation>この設定を適用するにはデバイスの再起動が必要です。
今すぐ再起動しますか?</translation>
    </message>
    <message>
        <source>Maximum monitor</source>
        <translation>モニターの上限</translation>
    </message>
    <message>
        <source>The maximum number of monitors is 100</source>
        <translation>モニターは最大 100 個までです</translation>
    </message>
    <message>
        <source>Add monitor</source>
        <translation>モニターを追加</translation>
    </message>
    <message>
        <source>There are not any monitors that have been added</source>
        <translation>追加されたモニターがありません</translation>
    </message>
    <message>
        <source>Do you want to interrupt calculation and close window?</source>
        <translation>計算を中断してウィンドウを閉じますか?</translation>
    </message>
    <message>
        <source>Can not start because Notification setting is OFF.
Please check Notification setting and try again.</source>
        <translation>通知設定がオフのため開始できません。
通知設定を確認してやり直してください。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Can not stop when measured time is less than 1 second.</source>
        <translation>測定時間が 1 秒未満のときは停止できません。</translation>
    </message>
    <message>
        <source>This file path isn&apos;t correct</source>
        <translation>このファイルパスは正しくありません</translation>
    </message>
    <message>
        <source>Invalid format. Please choose a correct format</source>
        <translation>形式が無効です。正しい形式を選択してください</translation>
    </message>
    <message>
        <source>Cancel check new version</source>
        <translation>新しいバージョンの確認を中止</translation>
    </message>
    <message>
        <source>Do you want to cancel Check new Version?</source>
        <translation>新しいバージョンの確認を中止しますか?</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了しました</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>スキャンを停止</translation>
    </message>
    <message>
        <source>Select receivers</source>
        <translation>受信機を選択</translation>
    </message>
    <message>
        <source>Can select only receivers which are the same model/band</source>
        <translation>同じモデル/バンドの受信機のみ選択できます</translation>
    </message>
    <message>
        <source>The existing scanned data will be replaced.
Do you want to continue ?</source>
        <translation>既存のスキャンデータは置き換えられます。
続行しますか？</translation>
    </message>
    <message>
        <source>Start scanning</source>
        <translation>スキャンを開始</translation>
    </message>
    <message>
        <source>Close device setting charger</source>
        <translation>充電器のデバイス設定を閉じる</translation>
    </message>
    <message>
        <source>Delete channel</source>
        <translation>チャンネルを削除</translation>
    </message>
    <message>
        <source>Delete exclusion</source>
        <translation>除外を削除</translation>
    </message>
    <message>
        <source>Delete inclusion</source>
        <translation>インクルージョンを削除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Do you want to save the result as history?</source>
        <translation>結果を履歴として保存しますか?</translation>
    </message>
    <message>
        <source>Close TV Channel setting</source>
        <translation>TV チャンネル設定を閉じる</translation>
    </message>
    <message>
        <source>Close RF scan</source>
        <translation>RF スキャンを閉じる</translation>
    </message>
    <message>
        <source>This device is offline</source>
        <translation>このデバイスはオフラインです</translation>
    </message>
    <message>
        <source>%1 %2 is not listed in Unsynced Devices:
it reports %3 channels, its band has %4.</source>
        <translation>%1 %2 は「未同期のデバイス」に表示されません:
%3 チャンネルを報告していますが、そのバンドは %4 チャンネルです。</translation>
    </message>
    <message>
        <source>Change Label Name</source>
        <translation>ラベル名の変更</translation>
    </message>
    <message>
        <source>Change Channel Name</source>
        <translation>チャンネル名の変更</translation>
    </message>
    <message>
        <source>Change Channel</source>
        <translation>チャンネルの変更</translation>
    </message>
    <message>
        <source>Change Frequency</source>
        <translation>周波数変更</translation>
    </message>
    <message>
        <source>Change Stability</source>
        <translation>安定性の変更</translation>
    </message>
    <message>
        <source>Do you want to change stability for all selected items?</source>
        <translation>選択したすべての項目の安定性を変更しますか?</translation>
    </message>
    <message>
        <source>Change Inclusion</source>
        <translation>インクルージョンの変更</translation>
    </message>
    <message>
        <source>Do you want to change inclusion for all selected items?</source>
        <translation>選択したすべての項目のインクルージョンを変更しますか?</translation>
    </message>
    <message>
        <source>Change Priority</source>
        <translation>優先度の変更</translation>
    </message>
    <message>
        <source>Do you want to change priority for all selected items?</source>
        <translation>選択したすべての項目の優先度を変更しますか?</translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation>プロジェクトを閉じる</translation>
    </message>
    <message>
        <source>Are you sure to close current project without saving?</source>
        <translation>保存せずに現在のプロジェクトを閉じてもよろしいですか?</translation>
    </message>
    <message>
        <source>It passed over the max number of devices.</source>
        <translation>デバイス数の上限を超えました。</translation>
    </message>
    <message>
        <source>Warning status of Notification</source>
        <translation>通知の警告</translation>
    </message>
    <message>
        <source>If you turn Notification OFF, 
you cannot see the latest status of the device.</source>
        <translation>通知をオフにすると、
デバイスの最新の状態を確認できなくなります。</translation>
    </message>
    <message>
        <source>Apply on System Table</source>
        <translation>システム表に適用</translation>
    </message>
    <message>
        <source>Apply on TX Table</source>
        <translation>TX 表に適用</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>ファイルエラー</translation>
    </message>
    <message>
        <source>Data maybe wrong!</source>
        <translation>データが正しくない可能性があります!</translation>
    </message>
    <message>
        <source>Can&apos;t open file!</source>
        <translation>ファイルを開けません!</translation>
    </message>
    <message>
        <source>Data is empty!</source>
        <translation>データが空です!</translation>
    </message>
    <message>
        <source>The project could not be saved to %1.</source>
        <translation>プロジェクトを %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>ディスクの空き容量がありません。</translation>
    </message>
    <message>
        <source>There is no permission to write there.</source>
        <translation>その場所に書き込む権限がありません。</translation>
    </message>
    <message>
        <source>The name is, or leads to, a device, a pipe or a folder, not a file: nothing was written there.</source>
        <translation>この名前はファイルではなく、デバイス、パイプまたはフォルダー（またはそれらへのリンク）です。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>The project was opened, but these values of the file could not be taken and were left out:</source>
        <translation>プロジェクトを開きましたが、ファイルの次の値は読み込めなかったため除外しました:</translation>
    </message>
    <message>
        <source>Close device setting</source>
        <translation>デバイス設定を閉じる</translation>
    </message>
    <message>
        <source>Please sync Tx to apply changes using TX SYNC menu on Rx.</source>
        <translation>変更を適用するには、Rx の TX SYNC メニューで Tx を同期してください。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Do you want to cancel Download?</source>
        <translation>ダウンロードを中止しますか?</translation>
    </message>
    <message>
        <source>Language Changes</source>
        <translation>言語の変更</translation>
    </message>
    <message>
        <source>When you change the language, 
is it okay if we restart the application?</source>
        <translation>言語を変更するとアプリケーションが再起動します。
よろしいですか?</translation>
    </message>
    <message>
        <source>NoChange</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>More Robust</source>
        <translation>安定性重視</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>More Channels</source>
        <translation>チャンネル数重視</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>トラッキング</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>単一</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>The device is busy. Please try again later.</source>
        <translation>デバイスはビジー状態です。しばらくしてからやり直してください。</translation>
    </message>
    <message>
        <source>Set filtering condition when multiple Tag selected.</source>
        <translation>複数のタグを選んだときの絞り込み条件を設定します。</translation>
    </message>
    <message>
        <source>Tags can be used for filtering devices or channels.</source>
        <translation>タグでデバイスやチャンネルを絞り込めます。</translation>
    </message>
    <message>
        <source>Push to flash OLED or LED of the device.</source>
        <translation>押すとデバイスの OLED または LED が点滅します。</translation>
    </message>
    <message>
        <source>ON to sync physical device with app.</source>
        <translation>オンにすると実機とアプリを同期します。</translation>
    </message>
    <message>
        <source>To use multiple Rx for single Tx by Multipoint.</source>
        <translation>マルチポイントで 1 台の Tx に複数の Rx を使います。</translation>
    </message>
    <message>
        <source>Shows Device ID, which can be set by user.</source>
        <translation>ユーザーが設定できるデバイス ID を表示します。</translation>
    </message>
    <message>
        <source>Inclusion Group can be made in Freq. Coord. Tab.</source>
        <translation>インクルージョングループは周波数コーディネーションタブで作成できます。</translation>
    </message>
    <message>
        <source>Please drag&amp;drop to device list to sync with app.</source>
        <translation>アプリと同期するにはデバイスリストへドラッグ&amp;ドロップしてください。</translation>
    </message>
    <message>
        <source>Select device and add to device list.</source>
        <translation>デバイスを選んでデバイスリストに追加します。</translation>
    </message>
    <message>
        <source>You can edit model profile.</source>
        <translation>モデルプロファイルを編集できます。</translation>
    </message>
    <message>
        <source>Select a Tag to edit name or color.</source>
        <translation>名前や色を編集するタグを選択します。</translation>
    </message>
    <message>
        <source>Set TVCh and add them to Exclusion list.</source>
        <translation>TV チャンネルを設定して除外リストに追加します。</translation>
    </message>
    <message>
        <source>View and edit Exclusion list.</source>
        <translation>除外リストを表示・編集します。</translation>
    </message>
    <message>
        <source>View and edit Inclusion Group list.</source>
        <translation>インクルージョングループリストを表示・編集します。</translation>
    </message>
    <message>
        <source>Scan RF environment using online Rx.</source>
        <translation>オンラインの Rx で RF 環境をスキャンします。</translation>
    </message>
    <message>
        <source>Check frequencies on Channels list.</source>
        <translation>チャンネルリストの周波数をチェックします。</translation>
    </message>
    <message>
        <source>Estimate about how many channels are available.</source>
        <translation>使用可能なチャンネル数を見積もります。</translation>
    </message>
    <message>
        <source>Start frequency calculation instantly.</source>
        <translation>すぐに周波数計算を開始します。</translation>
    </message>
    <message>
        <source>Open window for Frequency Plan.</source>
        <translation>周波数プランのウィンドウを開きます。</translation>
    </message>
    <message>
        <source>Send frequency setting to devices.</source>
        <translation>周波数設定をデバイスに送信します。</translation>
    </message>
    <message>
        <source>Show history of frequency plans.</source>
        <translation>周波数プランの履歴を表示します。</translation>
    </message>
    <message>
        <source>Show history of frequency plans. </source>
        <translation>周波数プランの履歴を表示します。 </translation>
    </message>
    <message>
        <source>Unavailble because of strong intermodulation.</source>
        <translation>強い相互変調のため使用できません。</translation>
    </message>
    <message>
        <source>Risk of Tx-Tx intermodulation.</source>
        <translation>Tx-Tx 相互変調のおそれがあります。</translation>
    </message>
    <message>
        <source>Import channels in device list.</source>
        <translation>デバイスリストのチャンネルをインポートします。</translation>
    </message>
    <message>
        <source>Check to add as a spare channel.</source>
        <translation>チェックすると予備チャンネルとして追加します。</translation>
    </message>
    <message>
        <source>Select a reference model to calculate.</source>
        <translation>計算の基準にするモデルを選択します。</translation>
    </message>
    <message>
        <source>Check to use operating frequency.</source>
        <translation>チェックすると運用中の周波数を使います。</translation>
    </message>
    <message>
        <source>Select monitor page to show.</source>
        <translation>表示するモニターページを選択します。</translation>
    </message>
    <message>
        <source>Sort channel windows.</source>
        <translation>チャンネルウィンドウを並べ替えます。</translation>
    </message>
    <message>
        <source>Select multiple channel window to make a group.</source>
        <translation>複数のチャンネルウィンドウを選んでグループにします。</translation>
    </message>
    <message>
        <source>Show alerts after last time confirmed.</source>
        <translation>前回確認以降のアラートを表示します。</translation>
    </message>
    <message>
        <source>Please turn Notification on in Device Setting &gt; Network.</source>
        <translation>デバイス設定 &gt; ネットワークで通知をオンにしてください。</translation>
    </message>
    <message>
        <source>This device is offline.</source>
        <translation>このデバイスはオフラインです。</translation>
    </message>
    <message>
        <source>Please turn Audio Level Notification on in Device Setting &gt; Network.</source>
        <translation>デバイス設定 &gt; ネットワークでオーディオレベル通知をオンにしてください。</translation>
    </message>
    <message>
        <source>Remaining battery is</source>
        <translation>バッテリー残量が</translation>
    </message>
    <message>
        <source>bar or less</source>
        <translation>目盛以下</translation>
    </message>
    <message>
        <source>RSSI is</source>
        <translation>RSSI が</translation>
    </message>
    <message>
        <source>dBm or less</source>
        <translation>dBm 以下</translation>
    </message>
    <message>
        <source>Tx mute on</source>
        <translation>Tx ミュート オン</translation>
    </message>
    <message>
        <source>Tx unmute</source>
        <translation>Tx ミュート解除</translation>
    </message>
    <message>
        <source>Receiver mute ( Squelch )</source>
        <translation>受信機ミュート (スケルチ)</translation>
    </message>
    <message>
        <source>Receiver mute ( Busy )</source>
        <translation>受信機ミュート (ビジー)</translation>
    </message>
    <message>
        <source>Receiver remote mute</source>
        <translation>受信機リモートミュート</translation>
    </message>
    <message>
        <source>Frequency is changed to</source>
        <translation>周波数の変更先:</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Antenna power overload</source>
        <translation>アンテナ電源過負荷</translation>
    </message>
    <message>
        <source>AF overload</source>
        <translation>AF オーバーロード</translation>
    </message>
    <message>
        <source>Interference (High)</source>
        <translation>干渉 (高)</translation>
    </message>
    <message>
        <source>Interference (Low)</source>
        <translation>干渉 (低)</translation>
    </message>
    <message>
        <source>Temperature alert</source>
        <translation>温度アラート</translation>
    </message>
    <message>
        <source>Backup frequency actuated</source>
        <translation>バックアップ周波数に切り替わりました</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>電源オン</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>電源オフ</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>を検出</translation>
    </message>
    <message>
        <source>Charge start</source>
        <translation>充電開始</translation>
    </message>
    <message>
        <source>Charge complete</source>
        <translation>充電完了</translation>
    </message>
    <message>
        <source>Charge error</source>
        <translation>充電エラー</translation>
    </message>
    <message>
        <source>Linked unit error</source>
        <translation>リンク機器エラー</translation>
    </message>
    <message>
        <source>Rx unmute</source>
        <translation>Rx ミュート解除</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>モデル名</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>デバイス ID</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>チャンネル名</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Group Number</source>
        <translation>グループ番号</translation>
    </message>
    <message>
        <source>A Multipoint group holds at most 10 channels.</source>
        <translation>マルチポイントグループには最大 10 チャンネルまで入ります。</translation>
    </message>
    <message>
        <source>The preferences could not be saved.</source>
        <translation>環境設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Only PNG or JPEG files on this computer can be the background image.</source>
        <translation>背景画像にはこのコンピューター上の PNG または JPEG ファイルのみ使用できます。</translation>
    </message>
    <message>
        <source>Can select at most 40 receiver channels</source>
        <translation>選択できる受信機チャンネルは最大 40 です</translation>
    </message>
    <message>
        <source>The scan has stopped: a receiver did not start or ended its scan.</source>
        <translation>スキャンが停止しました: 受信機がスキャンを開始しなかったか、終了しました。</translation>
    </message>
    <message>
        <source> - New Project</source>
        <translation> - 新規プロジェクト</translation>
    </message>
    <message>
        <source>Spectrall Project (*.splproj)</source>
        <translation>Spectrall プロジェクト (*.splproj)</translation>
    </message>
    <message>
        <source>%1 units were left out: a project holds at most %2 units.</source>
        <translation>%1 台のユニットを読み込みませんでした。プロジェクトに入るユニットは最大 %2 台です。</translation>
    </message>
    <message>
        <source>The project holds %1 units, more than the program takes: a project holds at most %2 units. It was not opened.</source>
        <translation>このプロジェクトには %1 台のユニットがあり、本プログラムで扱える台数を超えています。プロジェクトに入るユニットは最大 %2 台です。プロジェクトは開かれませんでした。</translation>
    </message>
    <message>
        <source>The tag list is full (at most 100 tags). These tags were not added: %1</source>
        <translation>タグリストがいっぱいです (最大 100 タグ)。次のタグは追加されませんでした: %1</translation>
    </message>
    <message>
        <source>Not Written</source>
        <translation>書き込まれていません</translation>
    </message>
    <message>
        <source>Offline: %1. Not written: %2. The values stay in this window and are written when the unit is back online; closing the window drops them, after asking.</source>
        <translation>オフライン: %1。書き込まれていない項目: %2。値はこのウィンドウに残り、ユニットがオンラインに戻ると書き込まれます。ウィンドウを閉じると、確認の後に破棄されます。</translation>
    </message>
    <message>
        <source>Same MAC Address</source>
        <translation>同じ MAC アドレス</translation>
    </message>
    <message>
        <source>Two devices answer with the MAC address %1: the unit %3 linked at %2, and a device at %4. The device at %4 is listed in Unsynced Devices as a device of its own; nothing of the linked unit was changed.</source>
        <translation>2 台の機器が同じ MAC アドレス %1 で応答しています: %2 でリンクされているユニット %3 と、%4 の機器です。%4 の機器は別の機器として Unsynced Devices に表示されます。リンクされているユニットは何も変更されていません。</translation>
    </message>
    <message>
        <source>More units answer on the network than the program takes: the first %1 found are listed in Unsynced Devices, further ones are left out.</source>
        <translation>ネットワーク上で応答するユニットがこのプログラムで扱える数を超えています: 最初に見つかった %1 台を未同期のデバイスに表示し、それ以降のユニットは表示しません。</translation>
    </message>
    <message>
        <source>%1 units were left out: a project holds at most %2 units.
The file still holds them all: Save asks for a new file name, so that the file is not replaced by the units opened.</source>
        <translation>%1 台のユニットを読み込みませんでした。プロジェクトに入るユニットは最大 %2 台です。
ファイルにはすべてのユニットが残っています: 保存時は新しいファイル名を尋ねるため、開いたユニットだけでファイルが置き換えられることはありません。</translation>
    </message>
    <message>
        <source>This file cannot be used here: a file of the kind &quot;%1&quot; is expected.</source>
        <translation>このファイルはここでは使用できません: 種類が「%1」のファイルを選んでください。</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: a file of this kind ends in &quot;%2&quot;.</source>
        <translation>「%1」として保存しました: この種類のファイル名は「%2」で終わります。</translation>
    </message>
    <message>
        <source>The windows close with the restart: what is typed and not yet added or applied in %1 is lost.</source>
        <translation>再起動するとウィンドウは閉じます。%1 に入力してまだ追加または適用していない内容は失われます。</translation>
    </message>
    <message>
        <source>The project has changes that are not saved. Save them before Spectrall restarts?</source>
        <translation>プロジェクトに保存されていない変更があります。Spectrall を再起動する前に保存しますか?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>ファイルが変更されています</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program since Spectrall opened or saved it. Overwrite it with this project, or save this project under another name?</source>
        <translation>ファイル %1 は、Spectrall が開くか保存した後に別のプログラムによって変更されました。このプロジェクトで上書きしますか、それともこのプロジェクトを別の名前で保存しますか?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>RX %1 of %2 (%3) lost at %4 of the run</source>
        <translation>RX %1（%2、%3）の接続が測定の %4 に途絶えました</translation>
    </message>
    <message>
        <source>, back at %1</source>
        <translation>（%1 に復帰）</translation>
    </message>
    <message>
        <source>RX %1 of %2 (%3) was lost at %4 of the run and has not answered since.
Its front panel is unlocked as soon as it shows again.</source>
        <translation>RX %1（%2、%3）は測定の %4 に接続が途絶え、その後応答していません。
再び見つかり次第、前面パネルのロックを解除します。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source></source>
        <translation></translation>
    </message>
    <message>
        <source> Information The new version is ready to update.</source>
        <translation> お知らせ 新しいバージョンに更新する準備ができました。</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>処理中...</translation>
    </message>
</context>
</TS>
