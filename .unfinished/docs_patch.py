def edit(p, old, new, enc='utf-8', nl='\n'):
    s = open(p, encoding=enc, newline='').read()
    old = old.replace('\n', nl); new = new.replace('\n', nl)
    assert old in s, (p, old[:60])
    s = s.replace(old, new, 1)
    open(p, 'w', encoding=enc, newline='').write(s)

edit('README.md', '''services and repairs (TO, TP, KP, the report's codes) on the axis of working days; "+" and "-"
change the scale (an hour, a shift, a day, a week a column).
''', '''services and repairs (TO, TP, KP, the report's codes) on the axis of working days; "+" and "-"
change the scale (an hour, a shift, a day, a week a column). Its frame names
the data file, and the right end of its last row says which running hours
the plan starts from: "Наработка из файла" (those of the data file),
"Наработка после расчета ППР" (those the last repair calculation left,
after "Y") or "Наработка введена". The window follows the plant: after a
load, a change in a dialog or the running hours kept, it is laid out again;
when the changed data give no plan, it keeps the old one and its last row
says "УСТАРЕЛА" (F9 then shows the error box that tells why).
''')
edit('examples/plant/read.me', '''  масштаб и время под курсором.
''', '''  масштаб и время под курсором, справа - от какой наработки аппаратов
  начинается план: "Наработка из файла", "Наработка после расчета
  ППР" (после ответа Y) или "Наработка введена". В рамке окна - имя
  файла данных. Диаграмма следует за данными: после загрузки файла,
  изменения в диалоге или новой наработки она строится заново; если
  по новым данным план не строится, остается прежняя с отметкой
  "УСТАРЕЛА" внизу (F9 покажет причину).
''', enc='cp866', nl='\r\n')
