<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>tavrel</name>
    <message>
        <source>导航</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>天气</source>
        <translation>Weather</translation>
    </message>
    <!-- The home applications and the prompt messages, as the screens show them. -->
    <message>
        <source>正在计算路线…</source>
        <translation>Calculating the route…</translation>
    </message>
    <message>
        <source>兴趣点已添加</source>
        <translation>Place saved</translation>
    </message>
    <message>
        <source>途经地已设定</source>
        <translation>Via point set</translation>
    </message>
    <message>
        <source>未检索到满足条件的结果</source>
        <translation>Nothing found</translation>
    </message>
    <message>
        <source>正在搜索，请稍候…</source>
        <translation>Searching, please wait…</translation>
    </message>
    <message>
        <source>停止引导</source>
        <translation>Guidance stopped</translation>
    </message>
    <message>
        <source>路线计算失败</source>
        <translation>Route calculation failed</translation>
    </message>
    <message>
        <source>未设定目的地</source>
        <translation>No destination set</translation>
    </message>
    <message>
        <source>不能进行算路方式变更</source>
        <translation>The route type cannot be changed</translation>
    </message>
    <message>
        <source>不能开始引导</source>
        <translation>Guidance cannot start</translation>
    </message>
    <message>
        <source>已设定</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>历史记录已清空</source>
        <translation>History cleared</translation>
    </message>
    <message>
        <source>历史记录已删除</source>
        <translation>History entry deleted</translation>
    </message>
    <message>
        <source>兴趣点已清空</source>
        <translation>Saved places cleared</translation>
    </message>
    <message>
        <source>兴趣点已删除</source>
        <translation>Saved place deleted</translation>
    </message>
    <message>
        <source>正在重新计算路线…</source>
        <translation>Recalculating the route…</translation>
    </message>
    <message>
        <source>兴趣点已满</source>
        <translation>No room for more saved places</translation>
    </message>
    <message>
        <source>添加兴趣点失败</source>
        <translation>The place could not be saved</translation>
    </message>
    <message>
        <source>请按照实际交通规则行驶</source>
        <translation>Please follow the traffic rules</translation>
    </message>
    <message>
        <source>请输入2个以上字母和数字</source>
        <translation>Please enter at least 2 letters or digits</translation>
    </message>
    <message>
        <source>已达到关注城市上限</source>
        <translation>The city list is full</translation>
    </message>
    <message>
        <source>没有符合条件的城市</source>
        <translation>No matching city</translation>
    </message>
    <message>
        <source>抱歉，不能重复添加城市</source>
        <translation>Sorry, this city is already in the list</translation>
    </message>
    <message>
        <source>车移动过程中请不要进行模拟导航</source>
        <translation>No simulated drive while the car is moving</translation>
    </message>
    <message>
        <source>网络异常，请稍后重试！</source>
        <translation>Network error, please try again later</translation>
    </message>
    <message>
        <source>新闻</source>
        <translation>News</translation>
    </message>
    <message>
        <source>电台</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>音乐</source>
        <translation>Music</translation>
    </message>
</context>
</TS>
